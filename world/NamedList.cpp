/*
 * Computes a name's bucket key; for example, a byte sum of -3 masks to 253.
 */
#include "world/NamedList.h"

uint8_t NameHash(std::string_view name) {
    int32_t sum = 0;
    for (char c : name) sum += int8_t(c);
    return uint8_t(sum & 0xFF);
}
