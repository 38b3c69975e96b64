#include "platform/ui/ByteNameFileDialog.h"

#include <QAbstractFileIconProvider>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"

namespace platform::ui {

// Qt's file model with, after the rows of each folder it is asked about, the plain files of
// that folder it leaves out. Such a row maps to no row of Qt's model: the dialog's own code
// skips it (it takes it for a folder it cannot name), and the dialog below handles it.
class ByteNameFileDialog::List : public QIdentityProxyModel
{
public:
    struct Extra
    {
        paths::ByteNameEntry entry;
        mutable QString type;  // found when first shown
    };
    struct Folder
    {
        QString path;
        std::vector<Extra> extras;
    };

    using QIdentityProxyModel::QIdentityProxyModel;

    void setSourceModel(QAbstractItemModel* source) override
    {
        if (sourceModel()) disconnect(sourceModel(), nullptr, this, nullptr);
        forget();
        // Connected before the base's own handling, so that the rows are counted anew after.
        if (source)
            connect(source, &QAbstractItemModel::modelAboutToBeReset, this, [this] { forget(); });
        QIdentityProxyModel::setSourceModel(source);
        if (auto* fs = qobject_cast<QFileSystemModel*>(source))
            connect(fs, &QFileSystemModel::directoryLoaded, this, &List::refresh);
        // Qt's model sorts its rows again as it learns more of them; the base's handling would
        // lose the selection and the current row when they are an added row (it finds no row of
        // Qt's model for them). Its handling is replaced where this Qt lets it go.
        if (!source) return;
        const bool before =
            disconnect(source,
                       SIGNAL(layoutAboutToBeChanged(QList<QPersistentModelIndex>,
                                                     QAbstractItemModel::LayoutChangeHint)),
                       this,
                       SLOT(_q_sourceLayoutAboutToBeChanged(QList<QPersistentModelIndex>,
                                                            QAbstractItemModel::LayoutChangeHint)));
        const bool after =
            disconnect(source,
                       SIGNAL(layoutChanged(QList<QPersistentModelIndex>,
                                            QAbstractItemModel::LayoutChangeHint)),
                       this,
                       SLOT(_q_sourceLayoutChanged(QList<QPersistentModelIndex>,
                                                   QAbstractItemModel::LayoutChangeHint)));
        if (before && after) {
            connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this,
                    &List::sourceLayoutAboutToBeChanged);
            connect(source, &QAbstractItemModel::layoutChanged, this, &List::sourceLayoutChanged);
        }
    }

    const Extra* extraAt(const QModelIndex& index) const
    {
        const Folder* f = folderOf(index);
        if (!f) return nullptr;
        const int k = index.row() - ownRows(parent(index));
        return k >= 0 && k < int(f->extras.size()) ? &f->extras[size_t(k)] : nullptr;
    }

    QString extraPath(const QModelIndex& index) const
    {
        const Extra* e = extraAt(index);
        return e ? QDir(folderOf(index)->path).filePath(e->entry.shown) : QString();
    }

    // The folder's entries read anew; its added rows removed and inserted when they changed.
    void refresh(const QString& folderPath)
    {
        const auto it = m_folders.find(QDir::cleanPath(folderPath));
        if (it == m_folders.end() || !files()) return;
        Folder& f = *it->second;
        std::vector<Extra> fresh = extrasIn(f.path);
        const auto same = [](const Extra& a, const Extra& b) {
            return a.entry.raw == b.entry.raw && a.entry.size == b.entry.size &&
                   a.entry.modified == b.entry.modified;
        };
        if (std::equal(fresh.begin(), fresh.end(), f.extras.begin(), f.extras.end(), same)) return;
        const QModelIndex parentIndex = mapFromSource(files()->index(f.path));
        if (!parentIndex.isValid()) {
            f.extras = std::move(fresh);
            return;
        }
        const int own = ownRows(parentIndex);
        if (!f.extras.empty()) {
            beginRemoveRows(parentIndex, own, own + int(f.extras.size()) - 1);
            f.extras.clear();
            endRemoveRows();
        }
        if (!fresh.empty()) {
            beginInsertRows(parentIndex, own, own + int(fresh.size()) - 1);
            f.extras = std::move(fresh);
            endInsertRows();
        }
    }

    void refreshAll()
    {
        std::vector<QString> paths;
        for (const auto& [path, folder] : m_folders) paths.push_back(path);
        for (const QString& path : paths) refresh(path);
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        if (folderOf(parent)) return 0;
        const Folder* f = folderFor(parent);
        return ownRows(parent) + (f ? int(f->extras.size()) : 0);
    }

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override
    {
        if (row < 0 || column < 0 || folderOf(parent) || column >= columnCount(parent)) return {};
        const int own = ownRows(parent);
        if (row < own) return QIdentityProxyModel::index(row, column, parent);
        Folder* f = folderFor(parent);
        if (!f || row - own >= int(f->extras.size())) return {};
        return createIndex(row, column, f);
    }

    QModelIndex parent(const QModelIndex& child) const override
    {
        if (const Folder* f = folderOf(child)) return mapFromSource(files()->index(f->path));
        return QIdentityProxyModel::parent(child);
    }

    QModelIndex sibling(int row, int column, const QModelIndex& idx) const override
    {
        if (!idx.isValid()) return {};
        if (row == idx.row() && column == idx.column()) return idx;
        return index(row, column, parent(idx));
    }

    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override
    {
        return !folderOf(parent) && QIdentityProxyModel::hasChildren(parent);
    }

    bool canFetchMore(const QModelIndex& parent) const override
    {
        return !folderOf(parent) && QIdentityProxyModel::canFetchMore(parent);
    }

    void fetchMore(const QModelIndex& parent) override
    {
        if (!folderOf(parent)) QIdentityProxyModel::fetchMore(parent);
    }

    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override
    {
        if (folderOf(proxyIndex)) return {};
        return QIdentityProxyModel::mapToSource(proxyIndex);
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (folderOf(index))
            return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
        return QIdentityProxyModel::flags(index);
    }

    QMap<int, QVariant> itemData(const QModelIndex& index) const override
    {
        if (folderOf(index)) return QAbstractItemModel::itemData(index);
        return QIdentityProxyModel::itemData(index);
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (folderOf(index)) return false;
        return QIdentityProxyModel::setData(index, value, role);
    }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override
    {
        const Extra* e = extraAt(index);
        if (!folderOf(index)) return QIdentityProxyModel::data(index, role);
        if (!e) return {};
        // As Qt's model shows its own files: name, size, kind and time of change.
        switch (role) {
            case Qt::DisplayRole:
            case Qt::EditRole:
                switch (index.column()) {
                    case 0:
                        return e->entry.shown;
                    case 1:
                        return QLocale::system().formattedDataSize(e->entry.size);
                    case 2:
                        return typeOf(index, *e);
                    case 3:
                        return QLocale::system().toString(e->entry.modified, QLocale::ShortFormat);
                    default:
                        return {};
                }
            case QFileSystemModel::FileNameRole:
                return e->entry.shown;
            case QFileSystemModel::FilePathRole:
                return extraPath(index);
            case Qt::DecorationRole:
                if (index.column() == 0 && files() && files()->iconProvider())
                    return files()->iconProvider()->icon(QAbstractFileIconProvider::File);
                return {};
            case Qt::TextAlignmentRole:
                if (index.column() == 1) return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
                return {};
            default:
                return {};
        }
    }

private:
    QFileSystemModel* files() const { return qobject_cast<QFileSystemModel*>(sourceModel()); }

    void forget()
    {
        m_folders.clear();
        m_tags.clear();
    }

    int ownRows(const QModelIndex& parent) const { return QIdentityProxyModel::rowCount(parent); }

    // The folder whose added row the index is, or null.
    const Folder* folderOf(const QModelIndex& index) const
    {
        if (!index.isValid() || index.model() != this) return nullptr;
        const void* p = index.internalPointer();
        return m_tags.count(p) ? static_cast<const Folder*>(p) : nullptr;
    }

    // The added rows of the folder the index is in Qt's model (read when first asked for).
    Folder* folderFor(const QModelIndex& parent) const
    {
        QFileSystemModel* fs = files();
        if (!fs || !parent.isValid() || folderOf(parent)) return nullptr;
        const QModelIndex source = mapToSource(parent);
        if (!source.isValid() || !fs->isDir(source)) return nullptr;
        const QString path = QDir::cleanPath(fs->filePath(source));
        std::unique_ptr<Folder>& slot = m_folders[path];
        if (!slot) {
            slot = std::make_unique<Folder>();
            slot->path = path;
            slot->extras = extrasIn(path);
            m_tags.insert(slot.get());
        }
        return slot.get();
    }

    // The plain files of the folder that Qt's model leaves out (names not UTF-8), under the
    // model's filters: hidden names and name patterns as it applies them to its own files.
    std::vector<Extra> extrasIn(const QString& path) const
    {
        std::vector<Extra> found;
        const QFileSystemModel* fs = files();
        if (!fs || !(fs->filter() & QDir::Files)) return found;
        const bool hidden = fs->filter() & QDir::Hidden;
        const auto options = fs->filter() & QDir::CaseSensitive
                                 ? QRegularExpression::NoPatternOption
                                 : QRegularExpression::CaseInsensitiveOption;
        std::vector<QRegularExpression> patterns;
        for (const QString& p : fs->nameFilters())
            patterns.emplace_back(QRegularExpression::wildcardToRegularExpression(p), options);
        for (paths::ByteNameEntry& e : paths::listByteNames(path)) {
            if (!e.plainFile || e.link || text::isValidUtf8(e.raw)) continue;
            if (!hidden && e.raw.startsWith('.')) continue;
            const bool matches =
                patterns.empty() ||
                std::any_of(patterns.begin(), patterns.end(), [&e](const QRegularExpression& re) {
                    return re.match(e.shown).hasMatch();
                });
            if (matches) found.push_back({std::move(e), QString()});
        }
        return found;
    }

    QString typeOf(const QModelIndex& index, const Extra& e) const
    {
        if (e.type.isEmpty()) {
            QByteArray head;
            paths::readPlainFile(extraPath(index), &head, 4096);
            const QMimeType mime = QMimeDatabase().mimeTypeForFileNameAndData(e.entry.shown, head);
            e.type = mime.comment().isEmpty() ? mime.name() : mime.comment();
        }
        return e.type;
    }

    // Every row a view holds on to (selection, current row) found again after Qt's model
    // sorted: its own rows through Qt's model, the added ones at their place after them.
    struct Held
    {
        QModelIndex proxy;
        QPersistentModelIndex source;
        const Folder* folder = nullptr;
        int k = 0, column = 0;
    };

    QList<QPersistentModelIndex> mappedParents(const QList<QPersistentModelIndex>& sources) const
    {
        QList<QPersistentModelIndex> parents;
        for (const QPersistentModelIndex& p : sources) parents << mapFromSource(p);
        return parents;
    }

    void sourceLayoutAboutToBeChanged(const QList<QPersistentModelIndex>& sourceParents,
                                      QAbstractItemModel::LayoutChangeHint hint)
    {
        emit layoutAboutToBeChanged(mappedParents(sourceParents), hint);
        m_held.clear();
        for (const QModelIndex& proxy : persistentIndexList()) {
            Held h;
            h.proxy = proxy;
            if ((h.folder = folderOf(proxy))) {
                h.k = proxy.row() - ownRows(parent(proxy));
                h.column = proxy.column();
            } else {
                h.source = mapToSource(proxy);
            }
            m_held.push_back(h);
        }
    }

    void sourceLayoutChanged(const QList<QPersistentModelIndex>& sourceParents,
                             QAbstractItemModel::LayoutChangeHint hint)
    {
        for (const Held& h : m_held) {
            QModelIndex to;
            if (h.folder) {
                const QModelIndex p = mapFromSource(files()->index(h.folder->path));
                if (p.isValid()) to = index(ownRows(p) + h.k, h.column, p);
            } else {
                to = mapFromSource(h.source);
            }
            changePersistentIndex(h.proxy, to);
        }
        m_held.clear();
        emit layoutChanged(mappedParents(sourceParents), hint);
    }

    std::vector<Held> m_held;
    mutable std::map<QString, std::unique_ptr<Folder>> m_folders;
    mutable std::set<const void*> m_tags;
};

namespace {

QLineEdit* nameBox(const QFileDialog* dialog)
{
    return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

QPushButton* openButton(const QFileDialog* dialog)
{
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
}

}  // namespace

ByteNameFileDialog::ByteNameFileDialog(QWidget* parent, const QString& caption,
                                       const QString& folder, const QString& filter)
    : QFileDialog(parent, caption, folder, filter)
{
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    m_list = new List(this);
    setProxyModel(m_list);
    auto* listView = findChild<QListView*>(QStringLiteral("listView"));
    auto* treeView = findChild<QTreeView*>(QStringLiteral("treeView"));
    for (QAbstractItemView* view :
         {static_cast<QAbstractItemView*>(listView), static_cast<QAbstractItemView*>(treeView)}) {
        if (!view) continue;
        view->installEventFilter(this);
        view->viewport()->installEventFilter(this);
    }
    // A selected file only its bytes name holds goes into the name box, as Qt puts its own
    // there (not while the family types in it).
    if (listView && listView->selectionModel()) {
        connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
            QLineEdit* box = nameBox(this);
            const QString name = selectedBytesName();
            if (box && !name.isEmpty() && !box->hasFocus() && box->isVisible()) box->setText(name);
            keepOpenButton();
        });
    }
    // Qt turns 開く off for a name it cannot find; for such a file it stays on.
    if (QLineEdit* box = nameBox(this))
        connect(box, &QLineEdit::textChanged, this, [this] { keepOpenButton(); });
    if (QPushButton* open = openButton(this)) open->installEventFilter(this);
    // The model has the filter's patterns once the dialog has handled the choice.
    connect(this, &QFileDialog::filterSelected, m_list, &List::refreshAll, Qt::QueuedConnection);
}

QString ByteNameFileDialog::chosenFile() const
{
    if (!m_bytesChoice.isEmpty()) return m_bytesChoice;
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.constFirst();
}

void ByteNameFileDialog::accept()
{
    const QString path = bytesNamedChoice();
    if (path.isEmpty()) {
        m_bytesChoice.clear();
        QFileDialog::accept();
        return;
    }
    m_bytesChoice = path;
    emit fileSelected(path);
    emit filesSelected(QStringList{path});
    QDialog::accept();
}

void ByteNameFileDialog::showEvent(QShowEvent* event)
{
    QFileDialog::showEvent(event);
    // Filters and the folder set after the dialog was made apply to the added rows too.
    m_list->refreshAll();
}

bool ByteNameFileDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::EnabledChange && watched == openButton(this)) {
        keepOpenButton();
        return QFileDialog::eventFilter(watched, event);
    }
    // Qt's own handling would take such a row for a folder without a path and go to the top of
    // the machine: a double click or Enter on it opens it here.
    QAbstractItemView* view = qobject_cast<QAbstractItemView*>(watched);
    if (!view && watched->parent()) view = qobject_cast<QAbstractItemView*>(watched->parent());
    if (!view || (watched != view && watched != view->viewport()))
        return QFileDialog::eventFilter(watched, event);
    QModelIndex index;
    if (event->type() == QEvent::MouseButtonDblClick && watched == view->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) index = view->indexAt(mouse->position().toPoint());
    } else if (event->type() == QEvent::KeyPress && watched == view) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) index = view->currentIndex();
    }
    const List::Extra* extra = index.isValid() ? m_list->extraAt(index) : nullptr;
    if (!extra) return QFileDialog::eventFilter(watched, event);
    if (QLineEdit* box = nameBox(this)) box->setText(extra->entry.shown);
    accept();
    return true;
}

QString ByteNameFileDialog::selectedBytesName() const
{
    auto* listView = findChild<QListView*>(QStringLiteral("listView"));
    if (!listView || !listView->selectionModel()) return {};
    for (const QModelIndex& index : listView->selectionModel()->selectedRows())
        if (const List::Extra* e = m_list->extraAt(index)) return e->entry.shown;
    return {};
}

QString ByteNameFileDialog::bytesNamedChoice() const
{
    // As Qt's own choice: the selected entry, else the typed name.
    auto* listView = findChild<QListView*>(QStringLiteral("listView"));
    const bool selected = listView && listView->selectionModel() &&
                          !listView->selectionModel()->selectedRows().isEmpty();
    const QLineEdit* box = nameBox(this);
    const QString name = selected ? selectedBytesName() : box ? box->text() : QString();
    if (name.isEmpty() || name.contains(QLatin1Char('"'))) return {};
    const QString path = directory().absoluteFilePath(name);
    return paths::onlyItsBytesName(path) ? path : QString();
}

void ByteNameFileDialog::keepOpenButton()
{
    QPushButton* open = openButton(this);
    if (open && !open->isEnabled() && !bytesNamedChoice().isEmpty()) open->setEnabled(true);
}

}  // namespace platform::ui
