/*
 * Builds the main window from its context: the palette model, grid view, command table, desktop
 * integration and the other collaborators. It then connects the signals from the timer, command
 * table, grid and outside-change watch to their handlers. Menu commands arrive as command rows,
 * and run_command dispatches each by its Command, reading the row's choice for the view, text
 * transform, paste keystroke and clear delay. The window also passes resize and move events to its
 * sizing, opens a menu by Alt key when the menu bar missed it, and sets the stays-on-top flag.
 */
#include "gui/main_window.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWindow>

#include "core/about_texts.h"
#include "core/help_documents.h"
#include "gui/about_box.h"
#include "gui/button_grid_view.h"
#include "gui/desktop_integration.h"
#include "gui/focus_origin.h"
#include "gui/modal_ui.h"
#include "gui/outside_change_watch.h"
#include "gui/qt_text.h"
#include "gui/secret_copy_keeper.h"

namespace zd {
namespace {

// The window's starting size. The minimum size comes instead from the grid's smallest size with
// the menu bar's height added.
constexpr int kDesignedClientWidth = 305;
constexpr int kDesignedClientHeight = 361;

}  // namespace

// Members are built in declaration order, which this list follows, so each reads context_ only
// after it has been moved in. text_runner_ binds to *secret_copies_, which is made just before it.
// grid_, outside_changes_ and secret_copies_ get the window as their Qt parent.
MainWindow::MainWindow(MainWindowContext context)
    : context_(std::move(context)),
      model_(context_.data_directory),
      grid_(new ButtonGridView(this)),
      commands_(new CommandTable(*menuBar(), CommandTable::main_menu())),
      desktop_(new DesktopIntegration(
          *this, {context_.prompter, context_.modal_ui, context_.registry, context_.host,
                  context_.auto_run_key_path, context_.executable(), context_.global_hotkey,
                  context_.foreign_window_paste})),
      focus_origin_(new FocusOrigin(*this)),
      sizing_(*this, [this] { return grid_->sizing_controls(); }),
      windows_(*this, context_),
      history_(context_.data_directory),
      outside_changes_(new OutsideChangeWatch(context_.data_directory, this)),
      secret_copies_(new SecretCopyKeeper(this)),
      text_runner_(*secret_copies_) {
    setObjectName(QStringLiteral("MainForm1"));
    setWindowTitle(QStringLiteral("MainForm1"));
    setCentralWidget(grid_);
    wire();
    // Once started, the timer repeats every 50 ms and each timeout runs start_up_timer_elapsed;
    // nothing here starts it.
    start_up_timer_.setInterval(50);
    start_up_timer_.setSingleShot(false);
    resize(kDesignedClientWidth, kDesignedClientHeight);
    const QSize smallest = ButtonGridView::smallest_size();
    // smallest_size covers the grid alone, so the menu bar's height is added: a 200 by 150 grid
    // under a 22 pixel menu bar gives a 200 by 172 minimum.
    setMinimumSize(smallest.width(), smallest.height() + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::wire() {
    // Every connection except group_name_edited runs its handler through guarded, so an AppError
    // or exhausted memory becomes an error box instead of leaving the Qt event loop. A group name
    // edit only tells the model a name is being typed.
    connect(&start_up_timer_, &QTimer::timeout, this,
            [this] { guarded([this] { start_up_timer_elapsed(); }); });
    connect(commands_, &CommandTable::triggered, this,
            [this](const CommandRow* row) { guarded([&] { run_command(*row); }); });
    connect(grid_, &ButtonGridView::copy_requested, this,
            [this](int index) { guarded([&] { copy_slot(index); }); });
    connect(grid_, &ButtonGridView::setup_requested, this,
            [this](int index) { guarded([&] { set_up_slot(index); }); });
    connect(grid_, &ButtonGridView::erase_requested, this,
            [this](int index) { guarded([&] { erase_slot(index); }); });
    connect(grid_, &ButtonGridView::exchange_requested, this,
            [this](int source, int target) { guarded([&] { exchange_slots(source, target); }); });
    connect(grid_, &ButtonGridView::paging_requested, this,
            [this](PagingCommand command) { guarded([&] { page(command); }); });
    connect(grid_, &ButtonGridView::group_jump_requested, this,
            [this] { guarded([this] { jump_to_group(); }); });
    connect(grid_, &ButtonGridView::group_name_edited, this, [this] { model_.group_name_typed(); });
    connect(outside_changes_, &OutsideChangeWatch::changed, this,
            [this] { guarded([this] { show_outside_changes(); }); });
}

void MainWindow::show_error(const std::string& message) {
    context_.modal_ui.show_application_error(this, to_qstring(error_box_text(message)));
}

void MainWindow::run_command(const CommandRow& row) {
    // Each Command picks its action. Where a row carries a choice, std::get reads it, so the row's
    // choice must hold the type that matches its command.
    const Command command = row.command;
    switch (command) {
        // These two only flip their check mark; PasteAfterPress also tells the desktop integration
        // the new state.
        case Command::AutoMinimise:
        case Command::PasteAfterPress:
            commands_->set_checked(command, !commands_->checked(command));
            if (command == Command::PasteAfterPress) {
                desktop_->paste_after_press_turned(commands_->checked(command));
            }
            break;
        case Command::AlwaysOnTop:
            // set_always_on_top sets the check mark itself, so the flipped value is passed in
            // rather than stored here.
            set_always_on_top(!commands_->checked(command));
            break;
        case Command::AutoRun:
            // The mark takes whatever toggle_auto_run returns when given the current state, so it
            // shows the outcome rather than a plain flip.
            commands_->set_checked(command, desktop_->toggle_auto_run(commands_->checked(command)));
            break;
        case Command::MinimiseOnStart:
            commands_->set_checked(command, !commands_->checked(command));
            if (commands_->checked(command)) {
                context_.prompter.inform("This program (" + context_.executable_file_name +
                                         ") will now run \"minimised\" whever it is run.");
            }
            break;
        case Command::DragMoveMode:
            toggle_mode(ArrangementMode::DragMove);
            break;
        case Command::EraseMode:
            toggle_mode(ArrangementMode::Erase);
            break;
        case Command::ChangeFont:
            change_font();
            break;
        case Command::ChangeFontColour:
            change_font_colour();
            break;
        case Command::JumpToGroup:
            jump_to_group();
            break;
        case Command::ShowView:
            set_view(std::get<GridView>(row.choice));
            break;
        case Command::Exit:
            // close() raises a close event, so Exit ends through the window's closeEvent like any
            // other close.
            close();
            break;
        case Command::TransformClipboard:
            text_runner_.run(std::get<TextCommand>(row.choice));
            break;
        case Command::FindSnippet:
            find_snippet();
            break;
        case Command::UndoLastChange:
            undo_last_change();
            break;
        case Command::ShowHistory:
            show_history();
            break;
        case Command::GlobalHotkey:
            desktop_->choose_global_hotkey(commands_->program_keys());
            break;
        case Command::ChoosePasteKeystroke:
            set_paste_keystroke(std::get<PasteKeystroke>(row.choice));
            break;
        case Command::ChooseSecretClearDelay:
            set_secret_clear_delay(std::get<SecretClearDelay>(row.choice));
            break;
        case Command::ViewReadme:
            Show_Readme_File({context_.launcher, context_.prompter, context_.host},
                             context_.executable());
            break;
        case Command::ViewCatalog:
            // The catalogue message names the product as the About box shows it.
            Show_Catalog_File({context_.launcher, context_.prompter, context_.host},
                              context_.executable(), std::string(kProductName));
            break;
        case Command::About:
            context_.modal_ui.exec(windows_.about_box());
            break;
    }
}

// The menu bar takes its Alt keys as shortcuts, but only while the window is the active one;
// after a dialog closes without a window manager it may not be, and the key arrives here.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Alt plus a key is matched against each menu bar entry's mnemonic: an entry text of &File
    // makes Alt+F open that menu. Entries without a menu, and keys that match nothing, fall
    // through to the base handler.
    if (event->modifiers().testFlag(Qt::AltModifier)) {
        const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
        for (QAction* entry : menuBar()->actions()) {
            if (QKeySequence::mnemonic(entry->text()) == pressed && entry->menu() != nullptr) {
                menuBar()->setActiveAction(entry);
                // As the shortcut opens it: ready for the arrow keys on its first item.
                entry->menu()->setActiveAction(entry->menu()->actions().value(0));
                return;
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so sizing sees the geometry this event has just set.
    QMainWindow::resizeEvent(event);
    sizing_.window_resized();
}

void MainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    sizing_.window_moved();
}

void MainWindow::set_paste_keystroke(PasteKeystroke keystroke) {
    desktop_->set_paste_keystroke(keystroke);
    commands_->check_choice(keystroke);
}

void MainWindow::set_secret_clear_delay(SecretClearDelay delay) {
    secret_copies_->set_delay(delay);
    commands_->check_choice(delay);
}

void MainWindow::set_always_on_top(bool on_top) {
    commands_->set_checked(Command::AlwaysOnTop, on_top);
    // Set on the native window, so the window is neither hidden, moved nor activated as a
    // change of the widget's own flags would do; before the window is first shown it has no
    // native window, and the widget's flags are what it will be made with.
    if (QWindow* window = windowHandle()) {
        window->setFlag(Qt::WindowStaysOnTopHint, on_top);
    } else {
        setWindowFlag(Qt::WindowStaysOnTopHint, on_top);
    }
}

}  // namespace zd
