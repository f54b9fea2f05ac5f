// SPDX-License-Identifier: GPL-3.0-or-later
// Every window the main window opens, as it first opens: each button and
// menu item has its own accelerator, and on a 1024x768 screen the window and
// all its buttons lie within the screen.
#include <QAbstractButton>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>

#include "app/gui/main_window_fixture.h"
#include "contacts/gui/frmEdDelViewContact.h"
#include "contacts/gui/frmNewContact.h"
#include "exchange/gui/frmVRExport.h"
#include "exchange/gui/frmVRImport.h"
#include "listing/gui/frmViewAll.h"
#include "printing/gui/qt_printer.h"
#include "shell/gui/frmVRAbout.h"
#include "shell/gui/window_chrome.h"
#include "store/contact_record.h"

namespace varnel::testing {
namespace {

struct WindowCase {
    const char* name;  // also the screenshot's file name
    const char* menuItem;
    std::function<QWidget*(MainWindowFixture&)> shownWindow;
};

class EveryWindow : public MainWindowFixture {
protected:
    EveryWindow() {
        ContactRecord ann;
        ann.set(Field::FirstName, "Ann");
        ann.set(Field::LastName, "Lee");
        ann.set(Field::Street1, "12 High Street");
        ann.set(Field::City, "Springfield");
        ann.set(Field::IncludeCompany, "0");
        ctx.contactFile.appendRecord(ann);
        main->refreshFromState();
    }

    // Opens the window through the main window's menu, as a user does.
    QWidget* open(const WindowCase& c) {
        if (c.menuItem == nullptr) return main.get();
        find<QAction>(main.get(), c.menuItem)->trigger();
        return c.shownWindow(*this);
    }
};

// The showing top-level window of type T.
template <typename T>
std::function<QWidget*(MainWindowFixture&)> shownOf() {
    return [](MainWindowFixture&) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
        }
        return nullptr;
    };
}

const std::vector<WindowCase>& windows() {
    static const std::vector<WindowCase> all = {
        {"main", nullptr, nullptr},
        {"add-contact", "mnuAdd", shownOf<frmNewContact>()},
        {"browser", "mnuViewOne", shownOf<frmEdDelViewContact>()},
        {"list", "mnuViewAll", shownOf<frmViewAll>()},
        {"import", "mnuImport", shownOf<frmVRImport>()},
        {"export", "mnuExport", shownOf<frmVRExport>()},
        {"about", "mnuAbout", shownOf<frmVRAbout>()},
    };
    return all;
}

// The letters after a single "&"; "&&" shows an ampersand.
QString mnemonicsOf(const QString& caption) {
    QString letters;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] != u'&') letters += caption[i + 1].toLower();
        ++i;
    }
    return letters;
}

bool hasLetter(const QString& caption) {
    return std::any_of(caption.begin(), caption.end(),
                       [](QChar c) { return c.isLetterOrNumber(); });
}

struct Caption {
    QString text;
    bool shown = true;  // a hidden control's accelerator does not act
};

// One set of captions sharing the Alt key: one letter each, none twice among
// those shown.
void expectDistinctAccelerators(const std::vector<Caption>& captions, const QString& where) {
    std::map<QChar, QString> taken;
    for (const auto& [caption, shown] : captions) {
        if (!hasLetter(caption)) continue;  // "|<" and the like have no letter to give
        const QString letters = mnemonicsOf(caption);
        EXPECT_EQ(letters.size(), 1) << where.toStdString() << ": " << caption.toStdString();
        if (letters.size() != 1 || !shown) continue;
        const auto [at, fresh] = taken.emplace(letters[0], caption);
        EXPECT_TRUE(fresh) << where.toStdString() << ": " << caption.toStdString() << " and "
                           << at->second.toStdString();
    }
}

TEST_F(EveryWindow, EachButtonAndMenuItemHasItsOwnAccelerator) {
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        QWidget* w = open(c);
        ASSERT_NE(w, nullptr);
        std::vector<Caption> window;
        if (auto* m = qobject_cast<QMainWindow*>(w)) {
            for (QAction* title : m->menuBar()->actions()) window.push_back({title->text()});
        }
        for (QGroupBox* g : w->findChildren<QGroupBox*>()) {
            if (g->window() == w && !g->findChildren<QRadioButton*>().isEmpty() &&
                !g->title().isEmpty())
                window.push_back({g->title(), g->isVisible()});
        }
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (b->window() == w && !takesAcceleratorFromGroup(*b))
                window.push_back({b->text(), b->isVisible()});
        }
        expectDistinctAccelerators(window, w->objectName());
        for (QMenu* menu : w->findChildren<QMenu*>()) {
            std::vector<Caption> items;
            for (QAction* a : menu->actions()) {
                if (!a->isSeparator()) items.push_back({a->text(), a->isVisible()});
            }
            expectDistinctAccelerators(items, menu->objectName());
        }
        if (w != main.get()) w->close();
    }
}

// The controls Tab stops at, in the order of the window's layouts: each
// layout's items in turn (a grid's by row, then column), into the layouts of
// the boxes they hold.
void collectInLayoutOrder(QLayout* layout, QWidget* window, std::vector<QWidget*>& out);

void collectWidget(QWidget* widget, QWidget* window, std::vector<QWidget*>& out) {
    if (widget == nullptr || !widget->isVisibleTo(window)) return;
    if (widget->layout() != nullptr) {
        collectInLayoutOrder(widget->layout(), window, out);
    } else if (widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
               qobject_cast<QRadioButton*>(widget) == nullptr) {
        // Tab enters a set of options once, at its chosen one; arrows move within.
        out.push_back(widget);
    }
}

void collectInLayoutOrder(QLayout* layout, QWidget* window, std::vector<QWidget*>& out) {
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = 0;
        int column = i;
        if (grid != nullptr) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        }
        items.push_back({{row, column}, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [at, item] : items) {
        if (item->widget() != nullptr) {
            collectWidget(item->widget(), window, out);
        } else if (item->layout() != nullptr) {
            collectInLayoutOrder(item->layout(), window, out);
        }
    }
}

// The same controls in the order Tab visits them, from the first in layout order.
std::vector<QWidget*> tabOrderFrom(QWidget* first, const std::vector<QWidget*>& stops) {
    std::vector<QWidget*> order;
    QWidget* at = first;
    do {
        if (std::find(stops.begin(), stops.end(), at) != stops.end()) order.push_back(at);
        at = at->nextInFocusChain();
    } while (at != first && order.size() <= stops.size());
    return order;
}

std::vector<std::string> namesOf(const std::vector<QWidget*>& widgets) {
    std::vector<std::string> names;
    for (QWidget* w : widgets) names.push_back(w->objectName().toStdString());
    return names;
}

TEST_F(EveryWindow, TabFollowsTheLayout) {
    for (const WindowCase& c : windows()) {
        // The contact forms keep their fields' own order, down one column and
        // then the next.
        if (std::string_view(c.name) == "add-contact" || std::string_view(c.name) == "browser")
            continue;
        SCOPED_TRACE(c.name);
        QWidget* w = open(c);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        std::vector<QWidget*> stops;
        QWidget* body = w;
        if (auto* m = qobject_cast<QMainWindow*>(w)) body = m->centralWidget();
        collectWidget(body, w, stops);
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(namesOf(tabOrderFrom(stops.front(), stops)), namesOf(stops));
        if (w != main.get()) w->close();
    }
}

// Only on a 1024x768 screen (the run with the offscreen platform's screen
// file); writes each window to VARNEL_SCREENSHOT_DIR as PNG when that is set.
class SmallScreen : public EveryWindow {
protected:
    void SetUp() override {
        const QSize size = QGuiApplication::primaryScreen()->size();
        if (size != QSize(1024, 768)) GTEST_SKIP() << "screen is not 1024x768";
    }
    static void saveShot(QWidget* w, const char* name) {
        const QString folder = qEnvironmentVariable("VARNEL_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        w->grab().save(QDir(folder).filePath(QString("%1.png").arg(name)));
    }
};

void expectWithinScreen(QWidget* w) {
    const QRect screen = w->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(w->frameGeometry()))
        << w->objectName().toStdString() << " at " << w->frameGeometry().x() << ","
        << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
        << w->frameGeometry().height();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->window() != w || !b->isVisible()) continue;
        const QRect inWindow(b->mapTo(w, QPoint(0, 0)), b->size());
        EXPECT_TRUE(w->rect().contains(inWindow)) << b->objectName().toStdString();
        EXPECT_FALSE(b->visibleRegion().isEmpty()) << b->objectName().toStdString();
    }
}

TEST_F(SmallScreen, EveryWindowFitsWithAllItsButtons) {
    for (const WindowCase& c : windows()) {
        SCOPED_TRACE(c.name);
        QWidget* w = open(c);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        expectWithinScreen(w);
        saveShot(w, c.name);
        if (w != main.get()) w->close();
    }
}

TEST_F(SmallScreen, PrintPreviewOpensWithinTheScreen) {
    QtPrinter qtPrinter;
    qtPrinter.printToPdf(QDir(QString::fromStdString(dir.path().string())).filePath("preview.pdf"));
    Document document;
    document.title = "Labels";
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* preview = QApplication::activeModalWidget();
        ASSERT_NE(preview, nullptr);
        seen = true;
        expectWithinScreen(preview);
        saveShot(preview, "print-preview");
        preview->close();
    });
    qtPrinter.preview(document);
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace varnel::testing
