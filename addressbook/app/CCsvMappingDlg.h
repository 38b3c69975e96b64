#pragma once

#include <QDialog>
#include <QTableWidget>

#include "addressbook/data/basCsv.h"
#include "addressbook/data/recstore.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// CSVファイル項目の対応設定: which item of the address record each CSV column holds, shown
// over the fields of one sample line (CCnvView), and how many lines precede the data; and
// 住所録ファイルの読み込み: on which side the addresses of an older file are put.
namespace addressbook {

// The sample line's fields, one row a column: 列, CSVの内容, Quillaneの項目. A double click
// offers the items; the choice takes the column.
class CCnvView : public QTableWidget
{
    Q_OBJECT

public:
    explicit CCnvView(QWidget* parent = nullptr);
    void SetSample(const QStringList& fields, CsvMapping* mapping);
    // Gives the column of a row (from 0) the item of an assignment entry (41: none).
    void Assign(int row, int entry);
    void Redraw();

private:
    void offerItems(int row);

    QStringList m_fields;
    CsvMapping* m_mapping = nullptr;
};

class CCsvMappingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCsvMappingDlg(QWidget* parent = nullptr);
    // The file to read; false (after "ファイルが開けない") when it cannot be read.
    bool SetFile(const QString& path);
    const CsvMapping& mapping() const { return m_mapping; }
    int skip() const { return m_skip; }
    CCnvView* view() const { return m_view; }
    void accept() override;

private:
    void readSample();

    QString m_path;
    CsvMapping m_mapping;
    int m_skip = 0;
    QLineEdit* m_skipEdit;
    CCnvView* m_view;
};

class COlderFileDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COlderFileDlg(QWidget* parent = nullptr);
    // Only the side of every address is asked (the choice by classification is off).
    void SetSideOnly(bool sideOnly);
    OlderFileChoice choice() const;

private:
    void enableMode();

    QRadioButton* m_sameSide;
    QRadioButton* m_byClass;
    QRadioButton* m_home;
    QRadioButton* m_company;
    QComboBox* m_target;
    QComboBox* m_class;
    QComboBox* m_onOff;
};

}  // namespace addressbook
