// The window registry: windows load when first shown, are found while loaded, and go when
// unloaded.
#include "ui/forms.h"
#include "platform/services.h"
#include "ui/form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

struct Counting : ui::Form {
    Counting(platform::Services& services, ui::Forms& forms, int& loads, bool unloadAtLoad)
        : Form(QStringLiteral("frmCounting"), services, forms),
          m_loads(loads),
          m_unloadAtLoad(unloadAtLoad) {}

    void Form_Load() override {
        ++m_loads;
        if (m_unloadAtLoad)
            forms().unload(formName());
    }

    int& m_loads;
    bool m_unloadAtLoad;
};

void runDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override { registerCounting(false); }

    void registerCounting(bool unloadAtLoad) {
        forms.registerForm(QStringLiteral("frmCounting"),
                           [this, unloadAtLoad](platform::Services& s, ui::Forms& f) {
                               ++constructed;
                               return new Counting(s, f, loads, unloadAtLoad);
                           });
    }

    platform::Services services;
    ui::Forms forms{services};
    int constructed = 0;
    int loads = 0;
};

TEST_F(FormsTest, AWindowIsLoadedOnceWhenFirstShownAndFoundByName) {
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(constructed, 0);

    ui::Form* shown = forms.show(QStringLiteral("frmCounting"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->formName(), QStringLiteral("frmCounting"));
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), shown);
    EXPECT_EQ(forms.find<Counting>(QStringLiteral("frmCounting")), shown);

    EXPECT_EQ(forms.show(QStringLiteral("frmCounting")), shown);
    EXPECT_EQ(constructed, 1);
    EXPECT_EQ(loads, 1);
}

TEST_F(FormsTest, UnloadDestroysTheWindowLaterAndTheNextShowLoadsANewOne) {
    QPointer<ui::Form> first = forms.show(QStringLiteral("frmCounting"));
    forms.unload(QStringLiteral("frmCounting"));

    // A handler of the window may still be running: it goes when the event loop runs.
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    runDeferredDeletes();
    EXPECT_TRUE(first.isNull());

    ui::Form* second = forms.show(QStringLiteral("frmCounting"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(constructed, 2);
    EXPECT_EQ(loads, 2);
}

TEST_F(FormsTest, HideKeepsTheWindowLoaded) {
    ui::Form* shown = forms.show(QStringLiteral("frmCounting"));
    forms.hide(QStringLiteral("frmCounting"));

    EXPECT_FALSE(shown->isVisible());
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), shown);
}

TEST_F(FormsTest, ANameThatIsNotRegisteredDoesNothing) {
    EXPECT_FALSE(forms.isRegistered(QStringLiteral("frmNothing")));
    EXPECT_EQ(forms.show(QStringLiteral("frmNothing")), nullptr);
    EXPECT_EQ(forms.load(QStringLiteral("frmNothing")), nullptr);
    forms.hide(QStringLiteral("frmNothing"));
    forms.unload(QStringLiteral("frmNothing"));
    EXPECT_EQ(forms.find(QStringLiteral("frmNothing")), nullptr);
    EXPECT_EQ(constructed, 0);
}

TEST_F(FormsTest, AWindowThatUnloadsItselfAtLoadIsNotShown) {
    registerCounting(true);
    EXPECT_EQ(forms.show(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(forms.find(QStringLiteral("frmCounting")), nullptr);
    EXPECT_EQ(loads, 1);
    runDeferredDeletes();
}

}  // namespace
