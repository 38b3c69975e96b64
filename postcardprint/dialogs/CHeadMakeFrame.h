#pragma once

#include <QVariantList>
#include <array>

#include "platform/qln3cmn32/ColorProp.h"

class QCheckBox;
class QListWidget;
class QRadioButton;

namespace postcardprint {

// The "宛名" page of the field-frame sheet: which addressee fields to add. Flag i asks for the
// default frame i (0 name, 1 joint names, 2 company, … 17 the name with its joint names).
class CHeadMakeFrameAddrPage : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CHeadMakeFrameAddrPage(QWidget* parent = nullptr);
    std::array<int, 18> flags{};
    // Joint names may be chosen (the layout is not laid out automatically).
    void setJointNames(bool allowed);
    void OnOK() override;

private:
    void onZip(bool checked);
    void onZipKind(QRadioButton* chosen, QRadioButton* other);

    QCheckBox* m_name = nullptr;
    QCheckBox* m_renmei = nullptr;
    QCheckBox* m_company = nullptr;
    QCheckBox* m_group = nullptr;
    QCheckBox* m_title = nullptr;
    QCheckBox* m_zip = nullptr;
    QRadioButton* m_zip7 = nullptr;
    QRadioButton* m_zip52 = nullptr;
    QCheckBox* m_address = nullptr;
    QCheckBox* m_tel = nullptr;
    QCheckBox* m_fax = nullptr;
    QCheckBox* m_other = nullptr;
    QListWidget* m_others = nullptr;
};

// The "差出人" page: which sender fields to add. Flag i asks for the default frame 18 + i.
class CHeadMakeFrameSenderPage : public platform::qln3cmn32::CColorPropPage
{
    Q_OBJECT

public:
    explicit CHeadMakeFrameSenderPage(QWidget* parent = nullptr);
    std::array<int, 13> flags{};
    void setJointNames(bool allowed);
    void OnOK() override;

private:
    std::array<QCheckBox*, 13> m_boxes{};
};

// The address side's "住所データ枠の作成" sheet. After OK the property "entries" lists the
// default frames asked for. The caller sets the property "jointNames" (true when joint names
// may be chosen) before showing it.
class CHeadMakeFrame : public platform::qln3cmn32::CColorProp
{
    Q_OBJECT

public:
    explicit CHeadMakeFrame(QWidget* parent = nullptr);
    CHeadMakeFrameAddrPage* addressPage() const { return m_address; }
    CHeadMakeFrameSenderPage* senderPage() const { return m_sender; }
    QVariantList entries() const;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void OnHelp() override;

private:
    CHeadMakeFrameAddrPage* m_address = nullptr;
    CHeadMakeFrameSenderPage* m_sender = nullptr;
};

// The picture side's sheet "差出人データ枠の追加": the sender page alone.
class CTailMakeFrame : public platform::qln3cmn32::CColorProp
{
    Q_OBJECT

public:
    explicit CTailMakeFrame(QWidget* parent = nullptr);
    CHeadMakeFrameSenderPage* senderPage() const { return m_sender; }
    QVariantList entries() const;
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void OnHelp() override;

private:
    CHeadMakeFrameSenderPage* m_sender = nullptr;
};

}  // namespace postcardprint
