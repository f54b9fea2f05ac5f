// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/gui/window_chrome.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "shell/gui/qt_edit_target.h"

namespace varnel {

QMenu* addNamedMenu(QMainWindow& window, const char* name, const char* caption) {
    QMenu* menu = window.menuBar()->addMenu(caption);
    menu->setObjectName(name);
    return menu;
}

QAction* addMenuItem(QMenu* menu, const char* name, const char* caption) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

TwoChoices makeTwoChoices(QWidget* parent, NamedCaption box, NamedCaption first,
                          NamedCaption second) {
    auto* group = new QGroupBox(box.caption, parent);
    group->setObjectName(box.name);
    auto* layout = new QVBoxLayout(group);
    const auto add = [group, layout](NamedCaption choice) {
        auto* option = new QRadioButton(choice.caption, group);
        option->setObjectName(choice.name);
        layout->addWidget(option);
        return option;
    };
    return {group, add(first), add(second)};  // braces: first, then second
}

EditMenu addEditMenu(QMainWindow& window, Clipboard& clipboard, const EditMenuNames& names) {
    EditMenu m;
    m.menu = addNamedMenu(window, names.menu, "&Edit");
    m.cut = addMenuItem(m.menu, names.cut, "Cut");
    m.cut->setShortcut(QKeySequence::Cut);
    m.copy = addMenuItem(m.menu, names.copy, "Copy");
    m.copy->setShortcut(QKeySequence::Copy);
    m.paste = addMenuItem(m.menu, names.paste, "Paste");
    m.paste->setShortcut(QKeySequence::Paste);
    if (names.selectAll != nullptr) {
        m.selectAll = addMenuItem(m.menu, names.selectAll, "Select All");
        m.selectAll->setShortcut(QKeySequence::SelectAll);
    }
    QWidget* w = &window;
    QObject::connect(m.menu, &QMenu::aboutToShow, &window,
                     [w, m] { applyEditMenuState(w->focusWidget(), m.cut, m.copy, m.paste); });
    QObject::connect(m.cut, &QAction::triggered, &window, [w, &clipboard] {
        editCut(editTargetFor(w->focusWidget()).get(), clipboard);
    });
    QObject::connect(m.copy, &QAction::triggered, &window, [w, &clipboard] {
        editCopy(editTargetFor(w->focusWidget()).get(), clipboard);
    });
    QObject::connect(m.paste, &QAction::triggered, &window, [w, &clipboard] {
        editPaste(editTargetFor(w->focusWidget()).get(), clipboard);
    });
    return m;
}

HelpMenu addHelpMenu(QMainWindow& window, WindowHost& host, const HelpMenuNames& names) {
    HelpMenu m;
    m.menu = addNamedMenu(window, names.menu, "&Help");
    m.manual = addMenuItem(m.menu, names.manual, "User Manual");
    m.manual->setShortcut(QKeySequence::HelpContents);
    m.about = addMenuItem(m.menu, names.about, "About Varnel");
    QObject::connect(m.manual, &QAction::triggered, &window, [&host] { host.openManual(); });
    QObject::connect(m.about, &QAction::triggered, &window, [&host] { host.openAbout(); });
    return m;
}

bool retryAfterError(Dialogs& dialogs, const RunError& error) {
    return dialogs.messageBox("Error", commonErrorText(error), Icon::Critical,
                              Buttons::RetryCancel) == Answer::Retry;
}

bool retryAfterError(Dialogs& dialogs, const Problem& problem) {
    return retryAfterError(dialogs, boxError(problem));
}

namespace {

// The letter after a single "&" ("&&" is a shown ampersand), lower case; a
// null character when the caption has none.
QChar mnemonicLetter(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&') continue;
        if (caption[i + 1] == u'&') {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

bool wordStart(const QString& caption, qsizetype i) {
    return i == 0 || !caption[i - 1].isLetterOrNumber();
}

QString withMnemonicAt(const QString& caption, qsizetype at) {
    return caption.left(at) + u'&' + caption.mid(at);
}

struct Captioned {
    std::function<QString()> get;
    std::function<void(const QString&)> set;
};

// Letters for captions by augmenting paths (a bipartite matching): as many
// captions as possible get one, each caption trying its word starts before
// its other letters. Few captions, so the simple search is plenty.
class LetterMatch {
public:
    LetterMatch(std::vector<std::vector<QChar>> choices, const QSet<QChar>& taken)
        : choices_(std::move(choices)), taken_(taken) {
        for (std::size_t i = 0; i < choices_.size(); ++i) {
            QSet<QChar> seen;
            augment(i, seen);
        }
    }
    std::optional<QChar> letterOf(std::size_t item) const {
        for (const auto& [letter, owner] : owner_) {
            if (owner == item) return letter;
        }
        return std::nullopt;
    }

private:
    bool augment(std::size_t item, QSet<QChar>& seen) {
        for (QChar letter : choices_[item]) {
            if (taken_.contains(letter) || seen.contains(letter)) continue;
            seen.insert(letter);
            const auto it = owner_.find(letter);
            if (it == owner_.end() || augment(it->second, seen)) {
                owner_[letter] = item;
                return true;
            }
        }
        return false;
    }

    std::vector<std::vector<QChar>> choices_;
    QSet<QChar> taken_;
    std::map<QChar, std::size_t> owner_;
};

// One set of captions that share the Alt key: the letters already given
// stay, the others get distinct free letters. Controls with the same caption
// share one letter: they are alternatives never shown together (the
// envelope's Bold and the label's Bold).
void giveMnemonics(const std::vector<Captioned>& items) {
    QSet<QChar> taken;
    QStringList captions;  // distinct captions still without a letter
    for (const Captioned& item : items) {
        const QString caption = item.get();
        const QChar letter = mnemonicLetter(caption);
        if (!letter.isNull()) {
            taken.insert(letter);
        } else if (!captions.contains(caption)) {
            captions.push_back(caption);
        }
    }
    std::vector<std::vector<QChar>> choices;
    for (const QString& caption : captions) {
        std::vector<QChar> letters;
        for (const bool wordStarts : {true, false}) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const bool start = wordStart(caption, i);
                const QChar c = caption[i].toLower();
                if (caption[i].isLetterOrNumber() && start == wordStarts &&
                    std::find(letters.begin(), letters.end(), c) == letters.end())
                    letters.push_back(c);
            }
        }
        choices.push_back(std::move(letters));
    }
    const LetterMatch match(std::move(choices), taken);
    for (const Captioned& item : items) {
        const QString caption = item.get();
        const qsizetype index = captions.indexOf(caption);
        if (index < 0) continue;
        const std::optional<QChar> letter = match.letterOf(static_cast<std::size_t>(index));
        if (!letter) continue;
        // At a word start where the letter begins one, else at its first place.
        qsizetype at = -1;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (caption[i].toLower() != *letter) continue;
            if (at < 0) at = i;
            if (wordStart(caption, i)) {
                at = i;
                break;
            }
        }
        item.set(withMnemonicAt(caption, at));
    }
}

Captioned captionOf(QAction* action) {
    return {[action] { return action->text(); },
            [action](const QString& text) { action->setText(text); }};
}

// Watches the window's close event without taking it.
class ShowMainOnClose : public QObject {
public:
    ShowMainOnClose(QWidget& window, WindowHost& host) : QObject(&window), host_(host) {
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Close) returnToMain(host_);
        return false;
    }

private:
    WindowHost& host_;
};

// Sees the key presses that no control of the window took.
class KeyboardActions : public QObject {
public:
    KeyboardActions(QMainWindow& window, QPushButton* defaultButton, bool escapeCloses)
        : QObject(&window), window_(window), default_(defaultButton), escape_(escapeCloses) {
        if (defaultButton) defaultButton->setDefault(true);
        window.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && !accelerated_) {
            // Once every control of the window exists.
            accelerated_ = true;
            addAccelerators(window_);
        }
        if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods != Qt::NoModifier) return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            QPushButton* target = qobject_cast<QPushButton*>(window_.focusWidget());
            if (target == nullptr) target = default_;
            if (target && target->isEnabled() && target->isVisible()) target->click();
            return true;
        }
        if (key->key() == Qt::Key_Escape && escape_) {
            window_.close();
            return true;
        }
        return false;
    }

private:
    QMainWindow& window_;
    QPointer<QPushButton> default_;
    bool escape_;
    bool accelerated_ = false;
};

}  // namespace

namespace {

// Options in a titled frame are reached as the platform does it: the
// frame's letter, then the arrow keys.
bool optionInTitledGroup(const QAbstractButton& button) {
    const auto* group = qobject_cast<const QGroupBox*>(button.parentWidget());
    return qobject_cast<const QRadioButton*>(&button) && group && !group->title().isEmpty();
}

bool holdsOptions(const QGroupBox& group) {
    if (group.title().isEmpty()) return false;
    const auto children = group.findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    return !children.isEmpty();
}

}  // namespace

bool takesAcceleratorFromGroup(const QAbstractButton& button) {
    return optionInTitledGroup(button);
}

void addAccelerators(QWidget& window) {
    std::vector<Captioned> bar;
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget()) {
        for (QAction* title : main->menuBar()->actions()) {
            if (!title->isSeparator()) bar.push_back(captionOf(title));
        }
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (group->window() != &window || !holdsOptions(*group)) continue;
        bar.push_back({[group] { return group->title(); },
                       [group](const QString& text) { group->setTitle(text); }});
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() != &window || button->text().isEmpty()) continue;
        if (optionInTitledGroup(*button)) continue;
        bar.push_back({[button] { return button->text(); },
                       [button](const QString& text) { button->setText(text); }});
    }
    giveMnemonics(bar);
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        std::vector<Captioned> items;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && !item->text().isEmpty()) items.push_back(captionOf(item));
        }
        giveMnemonics(items);
    }
}

void addKeyboardActions(QMainWindow& window, QPushButton* defaultButton, bool escapeCloses) {
    new KeyboardActions(window, defaultButton, escapeCloses);
}

void resizeWithinScreen(QWidget& window, QSize wanted) {
    // A title bar and borders as window managers commonly draw them.
    constexpr int kFrameWidth = 16;
    constexpr int kFrameHeight = 48;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QSize room = screen->availableSize() - QSize(kFrameWidth, kFrameHeight);
        wanted = wanted.boundedTo(room);
    }
    window.resize(wanted.expandedTo(window.minimumSizeHint()));
}

std::optional<std::filesystem::path> droppedFile(
    const QMimeData* data, const std::function<bool(const std::filesystem::path&)>& wanted) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        const std::filesystem::path file(url.toLocalFile().toStdString());
        if (wanted(file)) return file;
    }
    return std::nullopt;
}

void showMainWhenClosed(QWidget& window, WindowHost& host) { new ShowMainOnClose(window, host); }

void exitProgram(QWidget& window, ContactFile& file, WindowHost& host) {
    file.close();
    host.endProgram();
    window.close();
}

}  // namespace varnel
