/*
 * Builds the windows of the postcard's address side and picture side and carries out their
 * commands. Tool bars, menus, shortcuts and the view's context menu all end in the frame's
 * OnCommand with a numeric id; commonCommand gets it first, and what it refuses goes to the
 * frame's own switch. State flows the other way: the view's signals run small refresh functions
 * that enable and tick the buttons and menu items. Those functions find menu items by the object
 * name "mnu" plus the id, so an item has to be added before anything looks it up.
 */
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <memory>

#include "common/ui/WindowRegistry.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/app/CSubIcon.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/CommandPictures.h"
#include "postcardprint/app/CommandPrompts.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/IHeadView.h"
#include "postcardprint/views/PostcardPrint.h"
#include "postcardprint/views/ViewGeometry.h"

namespace postcardprint {

using platform::qln3cmn32::CCustomBar;
using platform::qln3cmn32::CSubTool;

namespace {

// A bar's buttons tell their commands' prompts in the frame's status bar while pointed at.
void setPrompts(CCustomBar* bar, const std::vector<int>& ids)
{
    // An id of 0 stands for no command and is passed over, as is an id the bar has no action for.
    for (int id : ids)
        if (QAction* a = id ? bar->action(id) : nullptr) a->setStatusTip(CommandPrompt(id));
}

// The bars and menus both frames share: the top tool bar, the small icon window on a row of
// its own below it, and the tool palette at the left.
template <class Frame>
void buildBars(Frame* frame, const std::vector<int>& top, const std::vector<int>& icons)
{
    // A template because the connections below need the OnCommand of the concrete frame class.
    // Both constructors call this before anything that searches for the bars: "barTop" is found by
    // name, the icon window and the palette by type.
    auto* bar = new CCustomBar(frame);
    bar->setObjectName(QStringLiteral("barTop"));
    bar->LoadBitmapA(pictures::CommandStrip(top, 24, true), pictures::CommandStrip(top, 24, false));
    bar->SetButtons(top, CommandTip);
    // The prompts are attached through the bar's actions, so this has to follow SetButtons, which
    // is given the ids.
    setPrompts(bar, top);
    frame->addToolBar(Qt::TopToolBarArea, bar);
    QObject::connect(bar, &CCustomBar::commandTriggered, frame, &Frame::OnCommand);
    auto* sub = new CSubIcon(frame);
    sub->LoadBitmaps(pictures::IconBackground(30), pictures::IconGlyphs(icons, 16),
                     pictures::IconFaces(22));
    sub->SetButtons(icons);
    // The break starts a new row; without it the icon window would be placed on the same row as
    // the top bar.
    frame->addToolBarBreak(Qt::TopToolBarArea);
    frame->addToolBar(Qt::TopToolBarArea, sub);
    QObject::connect(sub, &CSubIcon::commandTriggered, frame, &Frame::OnCommand);
    const std::vector<int> palette = {57635, 57634, 57637, 116, 117};
    auto* tool = new CSubTool(frame);
    tool->LoadBitmapA(pictures::CommandStrip(palette, 24, true),
                      pictures::CommandStrip(palette, 24, false));
    tool->SetButtons(palette, CommandTip);
    setPrompts(tool, palette);
    frame->addToolBar(Qt::LeftToolBarArea, tool);
    QObject::connect(tool, &CCustomBar::commandTriggered, frame, &Frame::OnCommand);
}

// The small icon window's font, direction and order buttons follow the view: enabled when
// the command can be given, pushed when it is on.
void followView(CSubIcon* icons, CBaseView* view)
{
    // The head frame passes its m_icons, the tail frame the result of findChild; a frame without
    // an icon window is simply left alone.
    if (!icons || !view) return;
    const auto apply = [icons, view] {
        for (int id : {57696, 32789, 32791, 32790, 32792, 32855, 32809, 32810}) {
            const CBaseView::CommandState state = view->FontCommandState(id);
            icons->SetCommandEnabled(id, state.enabled);
            icons->SetCommandChecked(id, state.checked);
        }
    };
    // The icon window is the connection's context, so the refresh ends with it and cannot touch
    // deleted buttons.
    QObject::connect(view, &CBaseView::commandsChanged, icons, apply);
    // Run once by hand, since no signal may have come yet and the buttons would show a state the
    // view never gave.
    apply();
}

// The editing and font items of a side's edit menu. They give the same commands as the tool
// palette, the small icon window and the right-button menus, and follow the view as the
// buttons do: cut, copy and delete while an object is current, the font items enabled and
// ticked as the current object (or the default font) allows.
void addEditingItems(QMenu* edit, QWidget* frame, CBaseView* view,
                     const std::function<void(QMenu*, const char*, int, const QKeySequence&)>& add)
{
    // The items go in first and are looked up afterwards by name. The caller passes its own
    // addCommand as `add`, and the tool palette has to exist already if its buttons are to follow
    // from the start.
    edit->addSeparator();
    add(edit, "切り取り", 57635, {});
    add(edit, "コピー", 57634, {});
    add(edit, "貼り付け", 57637, {});
    add(edit, "削除", 57632, {});
    edit->addSeparator();
    add(edit, "ﾌｫﾝﾄ...", 57696, QKeySequence(Qt::CTRL | Qt::Key_T));
    add(edit, "強調", 32789, QKeySequence(Qt::CTRL | Qt::Key_B));
    add(edit, "斜体", 32791, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(edit, "下線", 32790, QKeySequence(Qt::CTRL | Qt::Key_U));
    add(edit, "縦書き", 32792, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    auto item = [frame](int id) {
        // For id 57635 this looks for "mnu57635" anywhere below the frame; the callers test for
        // null, so a missing item is skipped.
        return frame->findChild<QAction*>(QStringLiteral("mnu%1").arg(id));
    };
    // The font dialog item 57696 is left out: it opens something and has no on or off state, which
    // is why the refresh below asks isCheckable before it ticks.
    for (int id : {32789, 32791, 32790, 32792})
        if (QAction* a = item(id)) a->setCheckable(true);
    const auto apply = [frame, view, item] {
        const bool current = view->currentObject() != nullptr;
        // Cut, copy and paste on the tool palette as in the menu.
        auto* tool = frame->findChild<CSubTool*>();
        for (int id : {57635, 57634, 57637}) {
            // Paste depends on the clipboard and not on the selection, so it alone asks CanPaste;
            // cut and copy ask the view whether there is something to copy.
            const bool on = id == 57637 ? CBaseView::CanPaste() : view->CanCopy();
            if (QAction* a = item(id)) a->setEnabled(on);
            if (QAction* a = tool ? tool->action(id) : nullptr) a->setEnabled(on);
        }
        // Delete needs just a current object, a test separate from CanCopy.
        if (QAction* a = item(57632)) a->setEnabled(current);
        for (int id : {57696, 32789, 32791, 32790, 32792}) {
            const CBaseView::CommandState state = view->FontCommandState(id);
            if (QAction* a = item(id)) {
                a->setEnabled(state.enabled);
                if (a->isCheckable()) a->setChecked(state.checked);
            }
        }
    };
    QObject::connect(view, &CBaseView::commandsChanged, edit, apply);
    // The clipboard can change through another program without any signal from the view, so paste
    // has to be refreshed from here too. The menu as context ends the connection when the frame
    // goes, while the clipboard lives on.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, edit, apply);
    // A ticked item given again is the command's toggle, not Qt's: the view says what is on.
    QObject::connect(edit, &QMenu::aboutToShow, edit, apply);
    apply();
}

// Printing and its preview are offered only while the layout holds an object: background
// pictures alone print nothing. The states follow the view's changes and each opening of the
// file menu.
bool hasItems(CBaseView* view)
{
    // A missing view or document counts as an empty layout. The frames' print commands ask this
    // again when they are given.
    const CBaseDocument* doc = view ? view->GetDocument() : nullptr;
    return doc && !doc->items().empty();
}

void followItems(QMainWindow* frame, CBaseView* view, QMenu* file)
{
    // Needs the file menu and the top bar to be built, because the items are found by name. The
    // print command is on both menu and bar; the preview has a menu item only, so just 57607 is
    // looked up on the bar.
    const auto apply = [frame, view] {
        const bool on = hasItems(view);
        for (int id : {57607, 57609})
            if (auto* a = frame->findChild<QAction*>(QStringLiteral("mnu%1").arg(id)))
                a->setEnabled(on);
        if (auto* bar = frame->findChild<CCustomBar*>(QStringLiteral("barTop")))
            if (QAction* a = bar->action(57607)) a->setEnabled(on);
    };
    QObject::connect(view, &CBaseView::commandsChanged, frame, apply);
    QObject::connect(view, &CBaseView::objectText, frame, apply);
    QObject::connect(file, &QMenu::aboutToShow, frame, apply);
    apply();
}

QString openLayout(QWidget* parent, bool addressSide)
{
    // The dialog is owned here although it has a parent: it is deleted on return, and Qt takes it
    // off the parent's list, so it is not deleted twice. The path is read from the dialog's
    // property before that. A form that cannot be made, a cancelled dialog and an empty choice all
    // give an empty string, which callers take as nothing to open.
    std::unique_ptr<QWidget> made(common::WindowRegistry::Create(
        addressSide ? QStringLiteral("CHeadFileDialog") : QStringLiteral("CTailFileDialog"),
        parent));
    auto* dialog = qobject_cast<QDialog*>(made.get());
    if (!dialog || dialog->exec() != QDialog::Accepted) return {};
    return dialog->property("path").toString();
}

// The recent files at the end of a file menu ("&1 path" …), refreshed each time it opens.
void addRecentFiles(QMenu* file, const std::function<void(const QString&)>& open)
{
    file->addSeparator();
    std::vector<QAction*> entries;
    // Four items are made once and reused, hidden until there is a file for them; the menu is not
    // rebuilt when the list changes.
    for (int n = 1; n <= 4; ++n) {
        QAction* a = file->addAction(QString());
        a->setObjectName(QStringLiteral("mnuRecent%1").arg(n));
        a->setVisible(false);
        QObject::connect(a, &QAction::triggered, file, [a, open] {
            // The path is read from the item when it is chosen, not when the connection is made,
            // so it is the one set by the latest refresh.
            const QString path = a->data().toString();
            if (!path.isEmpty()) open(path);
        });
        entries.push_back(a);
    }
    auto refresh = [entries] {
        const QStringList& files = CLane2App::instance().recentFiles;
        for (int n = 0; n < 4; ++n) {
            QAction* a = entries[size_t(n)];
            // With two recent files, items 0 and 1 are shown as "&1 …" and "&2 …", while items 2
            // and 3 are hidden and lose their path. Entries past the fourth in the list are not
            // shown.
            const bool shown = n < files.size();
            a->setVisible(shown);
            a->setData(shown ? files[n] : QString());
            a->setText(shown ? QStringLiteral("&%1 %2").arg(n + 1).arg(files[n]) : QString());
        }
    };
    QObject::connect(file, &QMenu::aboutToShow, file, refresh);
    refresh();
}

// Commands both views answer alike.
bool commonCommand(CBaseView* view, CBaseDocument* doc, int id)
{
    // True means the id belongs here, even when nothing could be done, such as saving without a
    // document; the frame then stops. Only false lets the frame's own switch see the id, so a case
    // added here hides one with the same id there.
    switch (id) {
        case 57696:
        case 32789:
        case 32791:
        case 32790:
        case 32792:
        case 32855:
            view->OnFontCommand(id);
            Q_EMIT view->commandsChanged();
            return true;
        case 57634:
            view->OnEditCopy();
            return true;
        case 57635:
            view->OnEditCut();
            return true;
        case 57637:
            view->OnEditPaste();
            return true;
        case 57632:
            view->OnEditClear();
            return true;
        case 116:
            view->OnZoomIn();
            return true;
        case 117:
            view->OnZoomOut();
            return true;
        case 32781:
            // The number is the place in the zoom menu, counted from 0, and has to agree with the
            // ids array in buildViewMenus. For example, 32846 sets zoom 3, and ids[3] is 32846, so
            // the 150% item gets the tick.
            view->SetZoom(0);
            return true;
        case 32782:
            view->SetZoom(1);
            return true;
        case 32783:
            view->SetZoom(2);
            return true;
        case 32846:
            view->SetZoom(3);
            return true;
        case 32784:
            view->SetZoom(4);
            return true;
        case 32785:
            view->SetZoom(5);
            return true;
        case 32806:
            view->setFrameLines(!view->frameLines());
            return true;
        case 32779:
            // Picture frames drawn grey on the screen; the menu item ticks the setting.
            if (auto* frame = qobject_cast<CCmnFrame*>(view->window())) {
                // The frame holds the setting and the view is given a copy to draw with; both have
                // to change together, or the tick and the picture would disagree.
                frame->grayImageFrames = !frame->grayImageFrames;
                view->grayImageFrames = frame->grayImageFrames;
                if (auto* item = frame->findChild<QAction*>(QStringLiteral("mnu32779"))) {
                    item->setCheckable(true);
                    // Qt has already flipped a checkable item when it was clicked. Setting it from
                    // the frame's value keeps the tick right however the command came.
                    item->setChecked(frame->grayImageFrames);
                }
                view->viewport()->update();
            }
            return true;
        case 2707:
            view->OnNextFrame(true);
            return true;
        case 32808:
            view->OnNextFrame(false);
            return true;
        case 1000:
            view->OnEditObject();
            return true;
        case 32850:
            view->OnReplacePicture();
            return true;
        case 32809:
            view->BringToFront();
            return true;
        case 32810:
            view->SendToBack();
            return true;
        case 32838:
            view->OnPrintOffset();
            return true;
        case 32786:
        case 32778:
            if (!doc) return true;
            // The name fields are made anew: the view lets go of the one it holds.
            view->Select(nullptr);
            // 32786 sets mode 1 and 32778 sets mode 0; the view menu reads its ticks back from the
            // same field.
            doc->SetLayoutMode(id == 32786 ? 1 : 0);
            // The document may be shown by more than one view, so the open windows are searched
            // and just the views on this document are repainted.
            for (QWidget* top : QApplication::topLevelWidgets())
                for (CBaseView* v : top->findChildren<CBaseView*>())
                    if (v->GetDocument() == doc) v->viewport()->update();
            return true;
        case 32805: {
            // The ten conversion settings go into the dialog and come back on OK; every view
            // then draws with them.
            std::unique_ptr<QWidget> made(
                common::WindowRegistry::Create(QStringLiteral("CAddressOptionsDialog"), view));
            // If the form is not registered or is no dialog, the command ends quietly; the
            // unique_ptr deletes whatever was made on each way out.
            auto* dialog = qobject_cast<QDialog*>(made.get());
            if (!dialog) return true;
            CLane2App& app = CLane2App::instance();
            using platform::text::fromCp932;
            using platform::text::toCp932;
            // Pairs a dialog property with the application setting it edits, so that filling the
            // dialog and reading it back run over the same list. A new text setting needs one more
            // row here and a property of that name in the dialog.
            struct Text
            {
                const char* property;
                QByteArray* setting;
            };
            const Text texts[] = {
                {"nameHonorific", &app.Keishou},   {"jointHonorific", &app.RenmeiKeishou},
                {"telTitle", &app.TELTTL},         {"faxTitle", &app.FAXTTL},
                {"mobileTitle", &app.szKeitaittl}, {"mailTitle", &app.MAILTTL},
                {"urlTitle", &app.URLTTL}};
            // The settings are kept as CP932 bytes and the dialog works with Unicode text, so they
            // are converted here and converted back after OK.
            for (const Text& t : texts) dialog->setProperty(t.property, fromCp932(*t.setting));
            dialog->setProperty("companyForm", app.CompanyConvert);
            dialog->setProperty("combinedNumerals", app.Kumimoji);
            dialog->setProperty("kanjiNumerals", app.JapaneseDecimal);
            // Nothing has been written to the application yet, so cancelling leaves all ten
            // settings as they were.
            if (dialog->exec() != QDialog::Accepted) return true;
            for (const Text& t : texts)
                *t.setting = toCp932(dialog->property(t.property).toString());
            app.CompanyConvert = dialog->property("companyForm").toInt();
            app.Kumimoji = dialog->property("combinedNumerals").toInt();
            app.JapaneseDecimal = dialog->property("kanjiNumerals").toInt();
            // The settings belong to the application and not to one document, so here the views
            // are repainted whatever document they show.
            for (QWidget* top : QApplication::topLevelWidgets())
                for (CBaseView* v : top->findChildren<CBaseView*>()) v->viewport()->update();
            return true;
        }
        case 57603:
            if (doc) doc->OnFileSave();
            return true;
        case 57604:
            if (doc) doc->OnFileSaveAs();
            return true;
        case 32793: {
            if (!doc) return true;
            auto* dialog = qobject_cast<QDialog*>(
                common::WindowRegistry::Create(QStringLiteral("CTextInputDlg"), view));
            if (!dialog) return true;
            // The result is kept instead of returning at once, because the dialog has no owner
            // object here and must reach the delete below after its text has been read.
            const bool typed = dialog->exec() == QDialog::Accepted;
            // A frame 50 mm square at the paper's corner, kept on the paper.
            if (CPostTextObject* text = typed ? doc->CreatePostTextObject() : nullptr) {
                // Positions are in tenths of a millimetre, so 500 is the 50 mm side; the fitting
                // uses the document's own paper size.
                const QRect place =
                    geometry::FitRectToPaper(QRect(0, 0, 500, 500), doc->GetPaperSize());
                text->SetPosition(PRect::fromQRect(place), doc);
                QString entered = dialog->property("text").toString();
                // Carriage returns are dropped, so a line break typed as CR LF is stored as a
                // single LF.
                entered.remove(QLatin1Char('\r'));
                text->SetText(sjis(entered));
                doc->SetModifiedFlag(true);
                view->Select(text);
                view->viewport()->update();
            }
            delete dialog;
            return true;
        }
        case 32794: {
            if (!doc) return true;
            // An empty path means no picture was chosen. Then, as when InsertPicture gives null,
            // the document is neither changed nor marked as modified.
            const QString path = CBaseView::ChoosePicture(view);
            // The new frame keeps the place its picture's size gave it, at the paper's corner,
            // and becomes the one selected.
            if (CPostObject* made = path.isEmpty() ? nullptr : view->InsertPicture(path, {0, 0})) {
                doc->SetModifiedFlag(true);
                view->Select(made);
                view->viewport()->update();
            }
            return true;
        }
        default:
            // Tells the frame that the id is not shared and that its own switch has to deal with
            // it.
            return false;
    }
}

// The file menu both sides show, with the layouts opened last under it.
QMenu* buildFileMenu(QMenuBar* bar,
                     const std::function<void(QMenu*, const char*, int, const QKeySequence&)>& add,
                     const std::function<void(const QString&)>& open)
{
    // Only places the items and gives them ids; what they do is decided in OnCommand. The menu is
    // returned because followItems hooks its aboutToShow signal to refresh the print items.
    QMenu* file = bar->addMenu(QString::fromUtf8("ファイル(&F)"));
    add(file, "新規作成", 57600, QKeySequence::New);
    add(file, "開く...", 57601, QKeySequence::Open);
    add(file, "上書き保存", 57603, QKeySequence::Save);
    add(file, "名前を付けて保存...", 57604, {});
    file->addSeparator();
    add(file, "印刷...", 57607, QKeySequence::Print);
    add(file, "印刷プレビュー", 57609, {});
    add(file, "プリンタの設定...", 57606, {});
    add(file, "印刷位置の微調整...", 32838, {});
    add(file, "用紙の設定...", 32796, {});
    file->addSeparator();
    add(file, "閉じる", 57602, {});
    addRecentFiles(file, open);
    return file;
}

// The view's place and object texts go to the frame's status bar, its second and third panes;
// a layout of this side dropped on the view is opened.
void followViewTexts(QObject* frame, CBaseView* view, CQlnStatusBar* status,
                     const std::function<void(const QString&)>& open)
{
    // Panes count from 0: the position goes to 1 and the object text to 2. Pane 0 is left free
    // here, and the address side writes its record text there.
    QObject::connect(view, &CBaseView::positionText, frame,
                     [status](const QString& t) { status->setPaneText(1, t); });
    QObject::connect(view, &CBaseView::objectText, frame,
                     [status](const QString& t) { status->setPaneText(2, t); });
    QObject::connect(view, &CBaseView::openLayoutFile, frame, open);
}

// Has to be called after the view has become the central widget, for it is found with findChild;
// without a view the zoom and frame-line connections would not be made. The palette's zoom buttons
// are searched for at each refresh.
void buildViewMenus(CCmnFrame* frame, QMenuBar* bar,
                    const std::function<void(QMenu*, const char*, int, const QKeySequence&)>& add)
{
    QMenu* view = bar->addMenu(QString::fromUtf8("表示(&V)"));
    view->setObjectName(QStringLiteral("mnuView"));
    QMenu* zoom = view->addMenu(QString::fromUtf8("表示倍率"));
    add(zoom, "&50%", 32781, QKeySequence(Qt::ALT | Qt::Key_5));
    add(zoom, "&75%", 32782, QKeySequence(Qt::ALT | Qt::Key_7));
    add(zoom, "&100%", 32783, QKeySequence(Qt::ALT | Qt::Key_1));
    add(zoom, "&150%", 32846, QKeySequence(Qt::ALT | Qt::Key_3));
    add(zoom, "&200%", 32784, QKeySequence(Qt::ALT | Qt::Key_2));
    add(zoom, "全体表示(&T)", 32785, QKeySequence(Qt::ALT | Qt::Key_0));
    // The item of the view's zoom is ticked; zooming in and out on the tool palette goes only
    // as far as there is a step to go.
    if (CBaseView* shown = frame->findChild<CBaseView*>()) {
        // In the order of the view's zoom numbers 0 to 5, since the refresh ticks the item whose
        // index equals zoom().
        const int ids[6] = {32781, 32782, 32783, 32846, 32784, 32785};
        const auto follow = [frame, shown, ids] {
            for (int i = 0; i < 6; ++i)
                if (QAction* a = frame->findChild<QAction*>(QStringLiteral("mnu%1").arg(ids[i]))) {
                    a->setCheckable(true);
                    a->setChecked(shown->zoom() == i);
                }
            if (auto* tool = frame->findChild<CSubTool*>()) {
                if (QAction* a = tool->action(116)) a->setEnabled(shown->CanZoomIn());
                if (QAction* a = tool->action(117)) a->setEnabled(shown->CanZoomOut());
            }
        };
        QObject::connect(shown, &CBaseView::zoomChanged, frame, follow);
        QObject::connect(shown, &CBaseView::commandsChanged, frame, follow);
        // Refreshing as the submenu opens also puts right the tick Qt moved by itself when the
        // zoom already in use was chosen again and zoomChanged may not have come.
        QObject::connect(zoom, &QMenu::aboutToShow, frame, follow);
        follow();
    }
    add(view, "枠線表示", 32806, {});
    // Ticked while the frame lines are shown.
    if (QAction* lines = frame->findChild<QAction*>(QStringLiteral("mnu32806"))) {
        lines->setCheckable(true);
        const auto follow = [frame, lines] {
            // The view is looked up again at each call and the tick is left alone when there is
            // none.
            if (CBaseView* shown = frame->findChild<CBaseView*>())
                lines->setChecked(shown->frameLines());
        };
        QObject::connect(view, &QMenu::aboutToShow, frame, follow);
        if (CBaseView* shown = frame->findChild<CBaseView*>())
            QObject::connect(shown, &CBaseView::commandsChanged, frame, follow);
        follow();
    }
    view->addSeparator();
    add(view, "自動レイアウト", 32786, {});
    add(view, "カスタムレイアウト", 32778, {});
    // The two layout commands are ticked by the document's mode each time the menu opens.
    QObject::connect(view, &QMenu::aboutToShow, frame, [frame] {
        CBaseView* shown = frame->findChild<CBaseView*>();
        CBaseDocument* doc = shown ? shown->GetDocument() : nullptr;
        for (int id : {32786, 32778}) {
            QAction* a = frame->findChild<QAction*>(QStringLiteral("mnu%1").arg(id));
            if (!a) continue;
            a->setCheckable(true);
            a->setEnabled(doc != nullptr);
            // In mode 1 the left side is true, so 32786 gets the tick and 32778 does not; in mode
            // 0 it is the other way round. Without a document both are disabled and unticked.
            a->setChecked(doc && (doc->layoutMode != 0) == (id == 32786));
        }
    });
    add(view, "オプション設定...", 32805, {});
    QMenu* help = bar->addMenu(QString::fromUtf8("ヘルプ(&H)"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "ヘルプの目次", 57666, QKeySequence(Qt::Key_F1));
    add(help, "Quillaneの詳しい説明", 32854, {});
}

}  // namespace

// The order of the steps matters: the view comes first, then the bars, then the menus, and last
// the functions that look up items in them by name. updateCommands closes the constructor, once
// the paging buttons and the side-by-side item exist.
CHeadFrame::CHeadFrame(QWidget* parent) : CCmnFrame(1, parent)
{
    setObjectName(QStringLiteral("CHeadFrame"));
    setWindowTitle(QString::fromUtf8("はがき印刷 －表面－"));
    // The view comes by its form name; the program registers it.
    m_view = common::WindowRegistry::CreateAs<CBaseView>(QStringLiteral("CHeadView"), this);
    // The same object seen through its second interface, used for paging and the address document.
    // The class registered as CHeadView has to implement both CBaseView and IHeadView, because
    // m_head is used from here on without a test.
    m_head = dynamic_cast<IHeadView*>(m_view);
    setCentralWidget(m_view);
    buildBars(this, {57600, 57601, 57604, 57603, 57607, 32794, 32793, 32780, 57666, 57602},
              {32776, 2774, 32775, 2773, 32777, 0, 57696, 32789, 32791, 32790, 0, 32792, 32855, 0,
               32809, 32810});
    // Taken after buildBars, which creates them; updateCommands does nothing as long as m_icons is
    // null.
    m_top = findChild<CCustomBar*>(QStringLiteral("barTop"));
    m_icons = findChild<CSubIcon*>();
    followView(m_icons, m_view);
    // Lends the frame's addCommand to the menu builders above, which are free functions.
    auto add = [this](QMenu* m, const char* t, int id, const QKeySequence& k) {
        addCommand(m, t, id, k);
    };
    QMenu* file = buildFileMenu(menuBar(), add, [this](const QString& path) {
        // The shell is tested when a file is chosen, not when the menu is built, so it can be set
        // after the constructor.
        if (m_shell) m_shell->OpenDocumentFile(path);
    });
    QMenu* edit = menuBar()->addMenu(QString::fromUtf8("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    add(edit, "住所データ枠の追加...", 32780, {});
    add(edit, "イラストの取り込み...", 32794, {});
    add(edit, "文章の入力...", 32793, {});
    edit->addSeparator();
    add(edit, "手前に配置", 32809, QKeySequence(Qt::SHIFT | Qt::Key_Return));
    add(edit, "後ろに配置", 32810, QKeySequence(Qt::CTRL | Qt::Key_Return));
    add(edit, "次の枠へ", 2707, {});
    add(edit, "前の枠へ", 32808, {});
    add(edit, "画像ファイル枠を灰色に表示", 32779, {});
    // Used without a null test, which holds because the item was added on the line before; keep
    // the two together.
    findChild<QAction*>(QStringLiteral("mnu32779"))->setCheckable(true);
    addEditingItems(edit, this, m_view, add);
    buildViewMenus(this, menuBar(), add);
    // A command from the view's own context menu takes the same way as one from a menu or button.
    m_view->onContextCommand = [this](int id) { OnCommand(id); };
    QMenu* data = menuBar()->addMenu(QString::fromUtf8("ﾃﾞｰﾀ(&D)"));
    add(data, "先頭ページ", 32776, {});
    add(data, "前ページ", 2774, {});
    add(data, "次ページ", 2773, {});
    add(data, "末尾ページ", 32777, {});
    add(data, "ページ指定...", 32775, {});
    add(data, "住所録と横並び", 32816, {});
    // A new record text means the current record may have moved, so the paging buttons are worked
    // out again along with the pane.
    connect(m_view, &CBaseView::recordPaneChanged, this, [this](const QString& text) {
        m_status->setPaneText(0, text);
        updateCommands();
    });
    followViewTexts(this, m_view, m_status, [this](const QString& path) {
        if (m_shell) m_shell->OpenDocumentFile(path);
    });
    followItems(this, m_view, file);
    updateCommands();
}

CBaseView* CHeadFrame::view() const { return m_view; }

// The base class goes first with the document, then the view makes its first update, and only then
// can the paging state be asked for.
void CHeadFrame::InitialUpdateFrame(CBaseDocument& document, bool makeVisible)
{
    CCmnFrame::InitialUpdateFrame(document, makeVisible);
    m_head->OnInitialUpdate();
    updateCommands();
}

// Asks the view which way it can page and sets the icon buttons and menu items alike. Going to a
// given page needs just one possible direction, so it is off only when both ends are reached at
// once. The side-by-side item depends on the address book's window being found at this moment.
void CHeadFrame::updateCommands()
{
    if (!m_icons) return;
    const bool back = m_head->CanMoveBack(), forward = m_head->CanMoveForward();
    auto enable = [this](int id, bool on) {
        m_icons->SetCommandEnabled(id, on);
        if (auto* m = findChild<QAction*>(QStringLiteral("mnu%1").arg(id))) m->setEnabled(on);
    };
    enable(32776, back);
    enable(2774, back);
    enable(2773, forward);
    enable(32777, forward);
    enable(32775, back || forward);
    if (auto* m = findChild<QAction*>(QStringLiteral("mnu32816")))
        m->setEnabled(m_shell && m_shell->link().FindAddressBookWindow());
}

// Puts this window and the address book's window next to each other on the screen's free area. It
// gives up before changing anything if the address book is not found or the other frame is
// disabled. The other frame is minimised before the rectangles are read, so it stays so even when
// one of them turns out empty.
void CHeadFrame::OnSideBySide()
{
    if (!m_shell || !m_shell->link().FindAddressBookWindow()) return;
    CTailFrame* tail = m_shell->GetTailFrame();
    if (tail && !tail->isEnabled()) return;
    if (tail) tail->showMinimized();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect work = screen ? screen->availableGeometry() : QRect();
    // A minimised or maximised window is restored first, since the frame geometry used below has
    // to be that of a normal window.
    if (isMinimized() || isMaximized()) showNormal();
    const QRect book = m_shell->link().bookWindowRect ? m_shell->link().bookWindowRect() : QRect();
    if (work.isEmpty() || book.isEmpty()) return;
    const auto [mine, theirs] = geometry::SideBySide(work, frameGeometry(), book.width());
    // Window rectangles include their frames; this window's own frame is taken off its size.
    const QSize border = frameGeometry().size() - size();
    move(mine.topLeft());
    resize(mine.size() - border);
    if (m_shell->link().moveBookWindow) m_shell->link().moveBookWindow(theirs);
}

// Shared commands return early after telling the buttons to follow; the rest run the switch and
// refresh the paging state too. Those that need the shell do nothing without one, and an unknown
// id only causes a refresh.
void CHeadFrame::OnCommand(int id)
{
    CBaseDocument* doc = m_view->GetDocument();
    if (commonCommand(m_view, doc, id)) {
        Q_EMIT m_view->commandsChanged();
        return;
    }
    switch (id) {
        case 32776:
        case 2774:
        case 2773:
        case 32777:
        case 32775:
            m_head->OnPagingCommand(id);
            break;
        case 32816:
            OnSideBySide();
            break;
        case 32780:
            m_head->OnAddDataFrames();
            break;
        case 57607:
            // Tested again although the item is disabled for an empty layout, since an id can also
            // come from the view's context menu.
            if (m_shell && hasItems(m_view)) m_shell->OnPrintAddresses();
            break;
        case 57609:
            if (hasItems(m_view)) OnPrintPreview();
            break;
        case 57602:
            close();
            break;
        case 57600:
            if (m_shell) m_shell->OnHeadFileNew(this);
            break;
        case 32796:
            if (m_shell) m_shell->OnHeadPaper(this);
            break;
        case 57601: {
            const QString path = openLayout(this, true);
            // The dialog was opened for this side, so the path goes straight to this side's
            // template; recent and dropped files go through the shell's own OpenDocumentFile.
            if (!path.isEmpty() && m_shell) m_shell->headTemplate().OpenDocumentFile(path);
            break;
        }
        case 57606:
        case 57666:
        case 32854:
            if (m_shell) m_shell->OnCommand(id);
            break;
        default:
            break;
    }
    Q_EMIT m_view->commandsChanged();
    updateCommands();
}

// Draws the address side into the preview's printer, with the same page planning input for plain
// cards and label sheets. Without an address document nothing is drawn.
void CHeadFrame::renderPreview(QPrinter* printer)
{
    CHeadDoc* doc = m_head->headDocument();
    if (!doc) return;
    // The preview shows the set-up printer's colours.
    printer->setColorMode(CLane2App::instance().printerData.grayscale ? QPrinter::GrayScale
                                                                      : QPrinter::Color);
    geometry::PrintRequest request;
    request.records = doc->GetDataRecordCount();
    // Both counts have to be positive, so perSheet can never become 0. A label sheet of 2 columns
    // and 6 rows gives 12 records to a sheet; other paper gives 1.
    request.labelSheet =
        doc->paperId == 10000 && doc->labelSheet.Col > 0 && doc->labelSheet.Row > 0;
    request.perSheet = request.labelSheet ? doc->labelSheet.Col * doc->labelSheet.Row : 1;
    AddressSidePrinter print(*doc);
    print.Print({printer, printer->resolution(), {}}, geometry::PlanAddressPrint(request));
}

// Built in the same order as the address side, but without paging: there are no record buttons, no
// record pane and no updateCommands. The captions are replaced at the very end, when the items
// they belong to exist.
CTailFrame::CTailFrame(QWidget* parent) : CCmnFrame(2, parent)
{
    setObjectName(QStringLiteral("CTailFrame"));
    setWindowTitle(QString::fromUtf8("はがき印刷 －裏面－"));
    m_view = common::WindowRegistry::CreateAs<CBaseView>(QStringLiteral("CTailView"), this);
    setCentralWidget(m_view);
    buildBars(this, {57600, 57601, 57604, 57603, 57607, 32794, 32793, 32853, 57666, 57602},
              {57696, 32789, 32791, 32790, 0, 32792, 32855, 0, 32809, 32810});
    followView(findChild<CSubIcon*>(), m_view);
    auto add = [this](QMenu* m, const char* t, int id, const QKeySequence& k) {
        addCommand(m, t, id, k);
    };
    QMenu* file = buildFileMenu(menuBar(), add, [this](const QString& path) {
        if (m_shell) m_shell->OpenDocumentFile(path);
    });
    QMenu* edit = menuBar()->addMenu(QString::fromUtf8("編集(&E)"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    add(edit, "イラストの取り込み...", 32794, {});
    add(edit, "文章の入力...", 32793, {});
    add(edit, "差出人データ枠の追加...", 32853, {});
    edit->addSeparator();
    // The order of the frames, in a submenu of its own on this side.
    QMenu* order = edit->addMenu(QString::fromUtf8("枠の操作(&W)"));
    order->setObjectName(QStringLiteral("mnuFrames"));
    // The captions show the keys bound to them (Shift+Enter brings a frame to the front); Tab
    // and Shift+Tab reach the view as characters, so their captions only name them.
    add(order, "手前に配置(&T)", 32809, QKeySequence(Qt::SHIFT | Qt::Key_Return));
    add(order, "後ろに配置(&B)", 32810, QKeySequence(Qt::CTRL | Qt::Key_Return));
    add(order, "次の枠へ(&N)\tTAB", 2707, {});
    add(order, "前の枠へ(&P)\tShift+TAB", 32808, {});
    add(edit, "画像ファイル枠を灰色に表示", 32779, {});
    findChild<QAction*>(QStringLiteral("mnu32779"))->setCheckable(true);
    addEditingItems(edit, this, m_view, add);
    buildViewMenus(this, menuBar(), add);
    m_view->onContextCommand = [this](int id) { OnCommand(id); };
    followViewTexts(this, m_view, m_status, [this](const QString& path) {
        if (m_shell) m_shell->OpenDocumentFile(path);
    });
    followItems(this, m_view, file);
    // This side's items carry their mnemonic letters; the editing items that the view takes
    // as keys name their first key behind the tab (the others show their shortcut).
    const struct
    {
        int id;
        const char* caption;
    } captions[] = {
        {57635, "切り取り(&T)\tCtrl+X"},
        {57634, "コピー(&C)\tCtrl+C"},
        {57637, "貼り付け(&P)\tCtrl+V"},
        {57632, "削除(&D)\tDel"},
        {32853, "差出人データ枠の追加(&N)..."},
        {32806, "枠線表示(&F)"},
        {57696, "ﾌｫﾝﾄ(&F)..."},
        {32789, "強調(&B)"},
        {32791, "斜体(&I)"},
        {32790, "下線(&U)"},
        {32792, "縦書き(&V)"},
        {57607, "印刷(&P)..."},
        {57666, "ヘルプの目次(&C)"},
    };
    // Only the text changes; ids, object names and connections stay, so the refresh functions
    // still find the items. An id without an item is skipped.
    for (const auto& c : captions)
        if (auto* a = findChild<QAction*>(QStringLiteral("mnu%1").arg(c.id)))
            a->setText(QString::fromUtf8(c.caption));
}

CBaseView* CTailFrame::view() const { return m_view; }

// Works as on the address side, with the shared commands first. Sender frames, paper and new
// layouts are handed to the shell together with this frame.
void CTailFrame::OnCommand(int id)
{
    CBaseDocument* doc = m_view->GetDocument();
    if (commonCommand(m_view, doc, id)) {
        Q_EMIT m_view->commandsChanged();
        return;
    }
    switch (id) {
        case 57607:
            if (m_shell && hasItems(m_view)) m_shell->OnPrintPictureSide();
            break;
        case 57609:
            if (hasItems(m_view)) OnPrintPreview();
            break;
        case 57602:
            close();
            break;
        case 57600:
            if (m_shell) m_shell->OnTailFileNew(this);
            break;
        case 32796:
            if (m_shell) m_shell->OnTailPaper(this);
            break;
        case 32853:
            if (m_shell) m_shell->OnTailSenderFrames(this);
            break;
        case 57601: {
            const QString path = openLayout(this, false);
            if (!path.isEmpty() && m_shell) m_shell->tailTemplate().OpenDocumentFile(path);
            break;
        }
        case 57606:
        case 57666:
        case 32854:
            if (m_shell) m_shell->OnCommand(id);
            break;
        default:
            break;
    }
    Q_EMIT m_view->commandsChanged();
}

void CTailFrame::renderPreview(QPrinter* printer)
{
    printer->setColorMode(CLane2App::instance().printerData.grayscale ? QPrinter::GrayScale
                                                                      : QPrinter::Color);
    // If the view has no document, or one of another type, the preview page is left as it is.
    if (auto* doc = dynamic_cast<CTailDoc*>(m_view->GetDocument()))
        PrintPictureSide(*doc, {printer, printer->resolution(), {}}, 1);
}

}  // namespace postcardprint
