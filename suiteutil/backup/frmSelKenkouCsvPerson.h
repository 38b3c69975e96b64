#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace suiteutil::backup {

// "健康ＣＳＶの名前選択": the person whose rows of an older health CSV are read. Give it the
// names with SetPersonTbl, then exec(); ProPersonNm() is the chosen name, or "" after ｷｬﾝｾﾙ or
// when the dialog was closed another way, which ends the job.
class frmSelKenkouCsvPerson : public QDialog
{
    Q_OBJECT

public:
    explicit frmSelKenkouCsvPerson(QWidget* parent = nullptr);

    // Entries 1 … count of names (index 0 is not used, as the table is counted from 1).
    void SetPersonTbl(const QStringList& names, int count);
    QString ProPersonNm() const { return m_personNm; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdEditClick(int index);

    QListWidget* lstPersonNm = nullptr;
    QPushButton* cmdEdit[2] = {};
    QStringList m_names;
    QString m_personNm;
};

}  // namespace suiteutil::backup
