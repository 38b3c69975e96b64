#pragma once

#include <QString>
#include <cstdint>

// The salary-slip tables: 給与明細, 給与明細種類 and 給与明細費目 of "kakeiset.mdb" (DbKakeiset),
// 給与支給日 and 給与支給金額 of the yearly database (DbKakeiData). One module per table.
namespace homeledger {

struct KyuyoRecord
{
    int16_t KyuyoCd = 0;
    QString KyuyoNm;
    int16_t BankCd = 0;  // 0 paid in cash
};

struct KyuyoSyuruiRecord
{
    int16_t KyuyoCd = 0;
    int16_t KyuyoCdSub = 0;  // kind 1-5
    QString KyuyoNmSub;
};

struct KyuyoHimokuRecord
{
    int16_t KyuyoCd = 0;
    int16_t KyuyoCdSub = 0;
    int16_t KyuyoHmkSeqNo = 0;
    uint8_t HmkType = 0;  // section: 0 income, 1 expense, 2 deposit
    int32_t HmkSeqCd = 0;
    int16_t BankCd = 0;
    // Work fields.
    QString HmkNm;
    uint8_t EditFlg = 0;  // 3 deleted in the settings window
};

struct KyuyoDateRecord
{
    uint8_t KyuyoType = 0;  // 0 salary, 1 bonus
    int16_t KyuyoCd = 0;
    int16_t KyuyoCdSub = 0;
    int32_t KyuyoDate = 0;  // yyyymmdd (a month yyyymm for condition 3)
};

struct KyuyoDataRecord
{
    uint8_t KyuyoType = 0;
    int16_t KyuyoCd = 0;
    int32_t KyuyoDate = 0;
    int16_t KyuyoHmkSeqNo = 0;
    int32_t KyuyoPrice = 0;
};

namespace basIOKyuyo {
inline const QString kTable = QStringLiteral("給与明細");
void SubKyuyoFirst(int16_t handle);
void SubKyuyoRead();
void SubKyuyoClear();
bool FncKyuyoNext(int16_t handle);
bool FncKyuyoUpdate(const QString& condition, uint8_t selector = 0);
bool FncKyuyoInsert();
// 0 KyuyoCd, 1 "ORDER BY KyuyoCd", 2 KyuyoCd and KyuyoNm (JokenOpe2).
QString FncKyuyoWhere(int16_t selector);
}  // namespace basIOKyuyo

namespace basIOKyuyoSyurui {
inline const QString kTable = QStringLiteral("給与明細種類");
void SubKyuyoSyuruiFirst(int16_t handle);
void SubKyuyoSyuruiRead();
bool FncKyuyoSyuruiUpdate(const QString& condition);
bool FncKyuyoSyuruiInsert();
// 0 slip and kind, 1 slip.
QString FncKyuyoSyuruiWhere(int16_t selector);
}  // namespace basIOKyuyoSyurui

namespace basIOKyuyoHimoku {
inline const QString kTable = QStringLiteral("給与明細費目");
void SubKyuyoHimokuFirst(int16_t handle);
void SubKyuyoHimokuRead();
bool FncKyuyoHimokuNext(int16_t handle);
bool FncKyuyoHimokuInsert();
// 0 slip, kind and section in item order; 1 slip; 2 slip and kind; 3 as 2 in item order.
QString FncKyuyoHimokuWhere(int16_t selector);
}  // namespace basIOKyuyoHimoku

namespace basIOKyuyoDate {
inline const QString kTable = QStringLiteral("給与支給日");
void SubKyuyoDateFirst(int16_t handle);
void SubKyuyoDateRead();
void SubKyuyoDateClear();
bool FncKyuyoDateNext(int16_t handle);
// 0 all four columns, 1 KyuyoCdSub.
bool FncKyuyoDateUpdate(const QString& condition, uint8_t selector);
bool FncKyuyoDateInsert();
// 0 type, 1 type and slip, 2 type, slip and date, 3 a month of a slip, 4 a slip in date order.
QString FncKyuyoDateWhere(int16_t selector);
}  // namespace basIOKyuyoDate

namespace basIOKyuyoData {
inline const QString kTable = QStringLiteral("給与支給金額");
// Mode 0 all five columns; mode 1 KyuyoPrice from a "SELECT KyuyoPrice" result.
void SubKyuyoDataFirst(int16_t handle, uint8_t mode = 0);
void SubKyuyoDataRead(uint8_t mode = 0);
void SubKyuyoDataClear();
bool FncKyuyoDataNext(int16_t handle);
bool FncKyuyoDataInsert();
// 0 type, 1 + slip, 2 + date, 3 + item.
QString FncKyuyoDataWhere(int16_t selector);
}  // namespace basIOKyuyoData

}  // namespace homeledger
