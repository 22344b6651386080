// The main-menu loop headless: the editors' buttons tell that the editors are not part of this
// game, and the menu comes back after each message.
#include "app/MainMenuLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/MessageDialogs.h"
#include "screens/MainMenu.h"
#include "support/GuiFixture.h"

namespace {
class MainMenuLoopTest : public GuiTest {
  protected:
    void ClickOn(int n, ScreenId screen, int id) {
        const Point at = AreaOf(screen, id).Area().Centre();
        ClickAt(n, at.x, at.y);
    }
    // Notes each message as it comes up, as "title: text", from update 1 to `last`.
    void NoteMessagesUpTo(int last) {
        for (int n = 1; n <= last; ++n)
            BeforeUpdate(n, [this] {
                auto* message = dynamic_cast<gui::MessageDialog*>(gui::Screen::Showing());
                if (message != nullptr && !inMessage_)
                    messages.push_back(message->Title() + ": " + message->Text());
                inMessage_ = message != nullptr;
            });
    }

    std::vector<std::string> messages;

  private:
    bool inMessage_ = false;
};
}  // namespace

TEST_F(MainMenuLoopTest, TheEditorsTellTheyAreNotPartOfTheGame) {
    NoteMessagesUpTo(300);
    ClickOn(1, ScreenId::MainMenu, kMainAdventureEditor);
    ClickOn(10, ScreenId::Message, gui::kMessageOk);
    ClickOn(20, ScreenId::MainMenu, kMainTileSetEditor);
    ClickOn(30, ScreenId::Message, gui::kMessageOk);
    // Then the corner, where the menu's exit button and the message's second OK both are, until
    // the loop ends.
    for (int n = 40; n < 300; n += 10) ClickOn(n, ScreenId::MainMenu, kMainExit);
    RunMainMenuLoop();
    EXPECT_EQ(messages, (std::vector<std::string>{
                            std::string(kAdventureEditorTitle) + ": " + kNoAdventureEditorText,
                            std::string(kTileSetEditorTitle) + ": " + kNoTileSetEditorText,
                        }));
}
