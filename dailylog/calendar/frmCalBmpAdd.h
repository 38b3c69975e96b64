#pragma once

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;

// "シール/天気　の追加": adds a 19x19 bitmap to the sticker or weather palette.
namespace dailylog {

class frmCalBmpAdd : public QDialog
{
    Q_OBJECT

public:
    explicit frmCalBmpAdd(QWidget* parent = nullptr);
    ~frmCalBmpAdd() override;
    // The file dialog; tests put their own answer here. An empty path is a cancel.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder)>;
    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    // Takes a chosen file as the file dialog would give it: true when it is accepted.
    bool SubChooseFile(const QString& path);

private:
    void cmdSelect();
    void cmdOk();

    std::array<QRadioButton*, 2> Opt{};
    QLabel* pic = nullptr;
    QPushButton* cmdSelectBtn = nullptr;
    QString m_path;
    FileChooser m_chooser;
};

}  // namespace dailylog
