#pragma once

#include <cstdint>
#include <vector>

class QWidget;

// What the totals windows hand the graph and print windows of the totals. They open those
// windows by form name through the window registry and reach them through these interfaces, so
// the totals never include the graph windows' headers.
namespace homeledger {

// "frmSyukeiGraphBar": the bar and pie graph of a totals run.
class SyukeiBarGraph
{
public:
    virtual ~SyukeiBarGraph() = default;
    virtual void setSyori(int16_t level) = 0;
    virtual void setOpt(int16_t kind) = 0;
    virtual void setHikakuMode(int16_t mode) = 0;
    virtual void SetTbl(const std::vector<int32_t>& table, int16_t pOpt) = 0;
    virtual void PreSetTbl(const std::vector<int32_t>& table, int16_t pOpt) = 0;
};

// "frmSyukeiGraphLine": the line graph of the month-by-month totals.
class SyukeiLineGraph
{
public:
    virtual ~SyukeiLineGraph() = default;
    virtual void SetKikanGrh(const std::vector<int32_t>& kikan, int16_t count) = 0;
};

// "frmPRSELECT3": the print-start dialog of the totals.
class SyukeiPrintStart
{
public:
    virtual ~SyukeiPrintStart() = default;
    virtual void setOpt1(int16_t code) = 0;
    virtual void setProCompFlg(int16_t flag) = 0;
    virtual void SetTbl(const std::vector<int32_t>& table) = 0;
    virtual void SetFreeTbl(const std::vector<int32_t>& table) = 0;
    virtual void SubSetYosanTbl(const std::vector<int32_t>& in, const std::vector<int32_t>& out,
                                const std::vector<int32_t>& kouza) = 0;
    virtual void SetForm(QWidget* owner) = 0;
};

}  // namespace homeledger
