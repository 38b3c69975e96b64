#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform::familyctl {
class ComFamily;
}

// The diary's dialogs around the page window.
namespace dailylog::diary {

// "日記の選択": one row per diary; opens the chosen diary behind its password, adds diaries
// (family members through the family control, other persons through frmNikkiName1), and keeps
// the start-up option. Opened by the main window under its form name.
class frmNikkiSelect : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int ProEditType READ ProEditType WRITE setProEditType)

public:
    explicit frmNikkiSelect(QWidget* parent = nullptr);
    int ProEditType() const { return m_editType; }
    void setProEditType(int type) { m_editType = type; }
    // 1 when the diary list was rebuilt while the dialog was open.
    uint8_t changed() const { return m_changed; }

Q_SIGNALS:
    void ULoadForm(uint8_t changed);

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape ends the dialog past its close event: it unloads as the close box does.
    void done(int result) override;

private:
    void unload();
    void fillGrid();
    void openChosen();
    void addDiary();

    QListWidget* grdNikki = nullptr;
    QPushButton* cmdOpen = nullptr;
    QCheckBox* chkKidou = nullptr;
    platform::familyctl::ComFamily* ComFamily = nullptr;
    int m_editType = 0;
    uint8_t m_changed = 0;
    bool m_chosen = false;
    bool m_unloaded = false;
};

// The settings menu: does no work of its own and stays open; each choice is raised as
// ClickSettei: font and colour (0), password (1), start-up (2).
class frmNikkiSet : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiSet(QWidget* parent = nullptr);

Q_SIGNALS:
    void ClickSettei(uint8_t pFlg);
};

// The start-up option: show the selection window when the diary starts.
class frmNikkiSetKidou : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiSetKidou(QWidget* parent = nullptr);
};

// "家族以外の日記": lists the other persons' diaries to add, rename or remove; names are asked
// through frmNikkiName2.
class frmNikkiName1 : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiName1(QWidget* parent = nullptr);
    // True when a diary was added, renamed or removed while the dialog was open.
    bool listChanged() const { return m_listChanged; }

private:
    void fillList();
    void onSelect();
    void onAdd();
    void onRename();
    void onDelete();

    bool m_listChanged = false;
    QListWidget* lstNikki = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
};

// Asks for a new diary's name (ProEditType 1, "日記追加") or an existing one's new name
// (2, "名前変更"), checks it and writes the settings row. After a cancel ProEditType is 0,
// ProNikkiSeqCd 0 and ProNikkiNm "".
class frmNikkiName2 : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiName2(QWidget* parent = nullptr);
    void ProEditType(int type);
    int ProEditType() const { return m_editType; }
    void ProNikkiSeqCd(int32_t seq) { m_seq = seq; }
    int32_t ProNikkiSeqCd() const { return m_seq; }
    void ProNikkiNm(const QString& name);
    QString ProNikkiNm() const { return m_name; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape reports nothing done, as the close box and "ｷｬﾝｾﾙ" do.
    void done(int result) override;

private:
    void onOk();

    int m_editType = 1;
    int32_t m_seq = 0;
    QString m_name;
    bool m_done = false;
    QLineEdit* txtNikkiNm = nullptr;
};

// Font and background of one diary through Qt's font and colour dialogs.
class frmNikkiSetFont : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiSetFont(int32_t nikkiSeqCd, QWidget* parent = nullptr);
    bool changed() const { return m_changed; }

private:
    void showSample();
    void onOk();

    int32_t m_seq = 0;
    QFont m_font;
    int32_t m_back = 0xFFFFFF;
    bool m_changed = false;
    QLabel* lblSample = nullptr;
    QLabel* lblFace = nullptr;
    QLabel* lblSize = nullptr;
};

// The page's five picture slots: fill, replace or empty one through the card services' picture
// window (files or scanners).
class frmNikkiPhoto : public QDialog
{
    Q_OBJECT
public:
    explicit frmNikkiPhoto(const QList<QString>& photos, QWidget* parent = nullptr);
    const QList<QString>& photos() const { return m_photos; }
    bool changed() const { return m_changed; }
    // Puts a file into the slot (1-5) as the picture window hands it over.
    void SubSetSlot(int slot, const QString& file);
    // The slot (1-5) framed in blue; 1 after opening.
    int selectedSlot() const { return m_selected; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void select(int slot);
    void onTake(int slot);

    QList<QString> m_photos;
    QList<QLabel*> m_slots;
    int m_selected = 1;
    bool m_changed = false;
};

}  // namespace dailylog::diary
