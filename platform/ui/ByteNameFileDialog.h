#pragma once

#include <QFileDialog>

namespace platform::ui {

// The programs' open dialog: Qt's own file dialog (not the desktop's, its look, title, filters
// and captions as the program sets them) whose list also holds the plain files Qt leaves out,
// those whose names are not UTF-8 (CP932 bytes, copied from an older Windows machine), under
// the names that machine shows, after the folder's other entries. Such a file is chosen as any
// other: clicked, typed, double-clicked or taken with Enter; chosenFile() names it as shown, and
// platform::paths finds its bytes again.
class ByteNameFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit ByteNameFileDialog(QWidget* parent = nullptr, const QString& caption = QString(),
                                const QString& folder = QString(),
                                const QString& filter = QString());

    // The file chosen at OK: the one Qt's list named, or one only its bytes name holds.
    QString chosenFile() const;
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The name of a selected entry that Qt's list leaves out, or empty.
    QString selectedBytesName() const;
    // The typed or selected name when only its bytes name a file in the folder, else empty.
    QString bytesNamedChoice() const;
    void keepOpenButton();

    class List;
    List* m_list = nullptr;
    QString m_bytesChoice;  // such a file, once taken
};

}  // namespace platform::ui
