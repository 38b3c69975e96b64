#include "common/text/basSuji.h"

#include <QLineEdit>
#include <cmath>

#include "common/text/NumberText.h"
#include "platform/vb/Vb.h"

namespace common::basSuji {

using platform::vb::Int;

void SubTabKeyCancel(int16_t& keyCode)
{
    if (keyCode == 9) keyCode = 0;
}

void SubKeyNumOnly2(int16_t& keyAscii, int16_t decimalFlag)
{
    if (keyAscii == 8 || (keyAscii >= '0' && keyAscii <= '9')) return;
    if (keyAscii == 46 && decimalFlag == 1) return;
    keyAscii = 0;
}

namespace {

// The runtime's conversion of a text to a Long: a number text (see readNumberText) whose value
// rounds (half to even) into 32 bits.
bool convertsToLong(const QString& text)
{
    double value = 0;
    if (!readNumberText(text, value)) return false;
    bool ok = false;
    platform::vb::CLng(value, &ok);
    return ok;
}

}  // namespace

void SubNumTextCheck(QLineEdit* box)
{
    if (box == nullptr) return;
    const QString text = box->text();
    if (platform::vb::Trim(text).isEmpty() || !convertsToLong(text)) {
        if (!text.isEmpty()) box->setText(QString());
    }
}

}  // namespace common::basSuji
