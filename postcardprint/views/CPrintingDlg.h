#pragma once

#include <QDialog>

class QLabel;
class QPagedPaintDevice;

namespace postcardprint {

// "印刷中": shown while a run sends its pages, naming the layout and the printer. ｷｬﾝｾﾙ stops
// the run after the page being printed. The other windows take no input meanwhile.
class CPrintingDlg : public QDialog
{
    Q_OBJECT

public:
    CPrintingDlg(const QString& document, const QString& printer, QWidget* parent = nullptr);
    // Lets waiting events run (the cancel button among them); true once ｷｬﾝｾﾙ was pressed.
    bool cancelled();

private:
    bool m_cancelled = false;
};

// The name the box gives the printer: the printer's own, or the file a run prints into.
QString PrintingDeviceName(const QPagedPaintDevice* device);

}  // namespace postcardprint
