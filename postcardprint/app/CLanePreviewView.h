#pragma once

#include <QPrintPreviewWidget>

namespace postcardprint {

// The print preview of a side, shown in its frame in place of the view: the pages that the
// printer would get, drawn by the side's renderer on the preview's own printer.
class CLanePreviewView : public QPrintPreviewWidget
{
    Q_OBJECT

public:
    explicit CLanePreviewView(QWidget* parent = nullptr);
};

}  // namespace postcardprint
