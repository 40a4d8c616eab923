// The bold button of a switch's group is the only record of the switch's state.
#include "ui/state_button_pair.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One character per button in vector order, B for bold and - for not, so a single string
// comparison checks the marked button and its partners together.
QString boldOnes(const std::vector<std::unique_ptr<QPushButton>>& buttons) {
    QString marks;
    for (const auto& button : buttons)
        marks += button->font().bold() ? u'B' : u'-';
    return marks;
}

// The returned vector owns the buttons while a group is given raw pointers to them. Each test
// therefore declares the vector first, so that the group is destroyed before its buttons.
std::vector<std::unique_ptr<QPushButton>> makeButtons(int count) {
    std::vector<std::unique_ptr<QPushButton>> buttons;
    for (int i = 0; i < count; ++i)
        buttons.push_back(std::make_unique<QPushButton>(QString::number(i)));
    return buttons;
}

TEST(StateButtonPairTest, AnOnOffPairShowsTheLastStateSet) {
    auto buttons = makeButtons(2);
    ui::StateButtonPair pair{buttons[0].get(), buttons[1].get()};
    // A new group marks nothing: until a state is set, no button is bold and marked() is null
    // rather than the off button.
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("--"));
    EXPECT_EQ(pair.marked(), nullptr);

    pair.setOn(true);
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("B-"));
    EXPECT_EQ(pair.marked(), buttons[0].get());
    pair.setOn(false);
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("-B"));
    // Setting the same state twice must leave it as it is; an implementation that toggled would
    // end at "B-".
    pair.setOn(false);
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("-B"));
}

TEST(StateButtonPairTest, MarkingOneButtonOfALargerGroupUnboldsAllItsPartners) {
    auto buttons = makeButtons(4);
    ui::StateButtonPair group{buttons[0].get(), buttons[1].get(), buttons[2].get(),
                              buttons[3].get()};
    group.mark(buttons[2].get());
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("--B-"));
    group.mark(buttons[3].get());
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("---B"));
}

TEST(StateButtonPairTest, AButtonOutsideTheGroupChangesNothing) {
    auto buttons = makeButtons(3);
    ui::StateButtonPair pair{buttons[0].get(), buttons[1].get()};
    pair.setOn(true);
    pair.mark(buttons[2].get());
    // Null counts as a button outside the group, so the mark that setOn(true) left stays where it
    // was.
    pair.mark(nullptr);
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("B--"));
}

TEST(StateButtonPairTest, TwoGroupsSharingNoButtonAreIndependent) {
    auto buttons = makeButtons(4);
    ui::StateButtonPair general{buttons[0].get(), buttons[1].get()};
    ui::StateButtonPair voting{buttons[2].get(), buttons[3].get()};
    general.setOn(true);
    voting.setOn(false);
    // General changes again after voting was set, so the final "-B-B" shows that clearing partners
    // stays within one group.
    general.setOn(false);
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("-B-B"));
}

TEST(StateButtonPairTest, AButtonDestroyedWithItsWindowIsSkipped) {
    auto buttons = makeButtons(2);
    auto gone = std::make_unique<QPushButton>();
    ui::StateButtonPair pair{buttons[0].get(), gone.get(), buttons[1].get()};
    // The middle button dies while the group still lists it. Marking the last one then has to get
    // past the dead entry, and the string has two characters because this button was never in the
    // vector.
    gone.reset();
    pair.mark(buttons[1].get());
    EXPECT_EQ(boldOnes(buttons), QStringLiteral("-B"));
}

}  // namespace
