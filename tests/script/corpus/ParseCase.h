#pragma once

// One row of a table of parse cases, checked through a family's holder:
//   text, flags -> status, number, message, help key, canonical text (and the kept text).

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "script/core/ScriptKindFlags.h"
#include "script/core/ScriptResult.h"

struct ParseCase {
    std::string text;
    ScriptKindFlags flags;
    int status;
    int number;
    std::string message;
    std::string helpKey;
    std::string canonical;  // ToText after the parse ("" after a failure)
    std::string kept = "";  // the node's kept text after a success
};

inline void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

// Checks a result against its case; `node` is what a success produced (null after a failure).
template <class Node>
void ExpectOutcome(const ParseCase& c, const ScriptResult& r, const Node* node,
                   const std::string& printed) {
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.number, c.number);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(r.text, c.helpKey);
    EXPECT_EQ(printed, c.canonical);
    EXPECT_EQ(node != nullptr, c.status == 0);
    if (node) {
        EXPECT_EQ(node->keptText, c.kept);
    }
}

// Parses the case into a holder that held something before (whatever it held goes).
template <class Holder>
void ExpectHolderParse(const ParseCase& c, Holder holder = Holder()) {
    const ScriptResult r = holder.Parse(c.text, c.flags);
    ExpectOutcome(c, r, holder.GetNode(), holder.ToText());
}
