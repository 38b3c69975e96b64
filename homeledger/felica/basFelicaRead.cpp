#include "homeledger/felica/basFelicaRead.h"

#include <QLoggingCategory>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/felica/FelicaMessages.h"
#include "platform/felica/FelicaReadJob.h"

Q_LOGGING_CATEGORY(lcFelicaRead, "suite.homeledger.felica")

namespace homeledger::basFelicaRead {

using platform::felica::Block;

QString FncCardNo(const Block& block)
{
    QString text;
    for (int i = 2; i <= 9; ++i)
        text += QStringLiteral("%1").arg(block[size_t(i)], 2, 16, QChar(u'0')).toUpper();
    return text;
}

void SubFelicaRead(uint8_t kind)
{
    FelicaState& st = kakei().Felica;
    platform::felica::ReadRequest request;
    request.readerSetting =
        common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "FelicaReader", "", 1024, kakei().KakeiIniPath);
    if (kind == kRailway) {
        request.systemCode = 0x0003;
        request.services = {{0x090F, 20}};
    } else {
        request.systemCode = 0xFE00;
        request.services = {{0x110B, 1}, {0x170F, 6}};
    }
    const platform::felica::ReadResult r =
        platform::felica::FncReadCardAsync(request, st.ReadTimeoutMs);
    if (r.status == platform::felica::ReadStatus::NoLibrary) {
        // The one thing a read tells the user itself: nothing can reach a reader on this
        // machine, and the window is not to try the other kind of card after it.
        st.FelicaRecTbl.clear();
        st.FelicaRecCount = -1;
        FncMsgBox(felicamsg::noReaderLibrary(r.message));
        return;
    }
    if (r.status != platform::felica::ReadStatus::Ok) {
        // Nothing of this read is decoded in place of an earlier one.
        st.FelicaRecTbl.clear();
        st.FelicaRecCount = 0;
        qCInfo(lcFelicaRead) << "FeliCa read ended without records:" << int(r.status) << r.message;
        return;
    }
    if (kind != kRailway) {
        if (r.blocks[0].empty()) return;
        st.FelicaCardNo = FncCardNo(r.blocks[0][0]);
    }
    st.FelicaRecTbl = FncFelicaDecode(kind, r.blocks.back());
    st.FelicaRecCount = int32_t(st.FelicaRecTbl.size());
}

}  // namespace homeledger::basFelicaRead
