/*
 * Builds the panel's notice and budget texts from ini files. For notices, each of eight days has
 * its own section; the append helpers add their lines to that day's block and return a count, and
 * notices_text puts a heading above the block when the sum is above zero. The budget text instead
 * follows a status number in a section of its own. Both read the files afresh on each call and
 * then let PanelRefusals report.
 */
#include "infopanel/parts/InfoNotices.h"

#include <QLocale>

#include "infopanel/data/PanelRefusals.h"
#include "infopanel/data/modCommon.h"
#include "platform/ini/Profile.h"

namespace infopanel::InfoNotices {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Limits how many numbered keys are read, whatever the file says: -2 or a missing key gives 0, and
// 25 gives 10.
int countOf(const QString& file, const QString& section, const QString& key)
{
    const int n = platform::ini::getInt(file, section, key, 0);
    return n < 1 ? 0 : std::min(n, 10);
}

// Reads the count from the kind with Num added, then the items numbered from 1: BirthdayNum,
// Birthday1, Birthday2. Blank items add no line, but the result is still the limited count from
// the file, not the number of lines written.
int append_notices(QString& block, const QString& file, const QString& section, const QString& kind,
                   const QString& suffix)
{
    const int n = countOf(file, section, kind + QStringLiteral("Num"));
    for (int j = 1; j <= n; ++j) {
        const QString item =
            platform::ini::getString(file, section, kind + QString::number(j), QString());
        if (!item.isEmpty()) block += QString::fromUtf8("・") + item + suffix + kCrLf;
    }
    return n;
}

// Works like append_notices but puts one caption above the whole list, which is why it returns
// before writing anything when the count is 0.
int append_use_by_foods(QString& block, const QString& file, const QString& section)
{
    const int n = countOf(file, section, QStringLiteral("NameNum"));
    if (n == 0) return 0;
    block += QString::fromUtf8("<次の食材の消費(賞味)期限です>") + kCrLf;
    for (int j = 1; j <= n; ++j) {
        const QString name = platform::ini::getString(
            file, section, QStringLiteral("Name") + QString::number(j), QString());
        if (!name.isEmpty()) block += QString::fromUtf8("　") + name + kCrLf;
    }
    return n;
}

}  // namespace

QString notices_text(const QString& panelFolder, const QDate& today)
{
    const QString osirase = panelFolder + QStringLiteral("Osirase.ini");
    const QString pullDate = panelFolder + QStringLiteral("PullDate.txt");
    QString text;
    int total = 0;
    // Covers today and the following seven days; addDays carries over month and year ends.
    for (int i = 0; i < 8; ++i) {
        const QDate d = today.addDays(i);
        const QString section = d.toString(QStringLiteral("yyyyMMdd"));
        // Collected apart from the text because the heading must come first, yet whether it is
        // needed is known only after all four reads.
        QString block;
        int count = append_notices(block, osirase, section, QStringLiteral("Birthday"),
                                   QString::fromUtf8("のお誕生日です"));
        count += append_notices(block, osirase, section, QStringLiteral("Credit"),
                                QString::fromUtf8("の引き落とし日です"));
        count += append_notices(block, osirase, section, QStringLiteral("Dust"),
                                QString::fromUtf8("の収集日です"));
        count += append_use_by_foods(block, pullDate, section);
        if (count > 0) {
            const QString heading = modCommon::full_width_digits(
                QString::fromUtf8("%1月%2日は．．．").arg(d.month()).arg(d.day()));
            // Today's heading can assign, since the text is still empty; later days append, with a
            // blank line before them.
            if (i == 0)
                text = QString::fromUtf8("今日") + heading + kCrLf;
            else if (i == 1)
                text += kCrLf + QString::fromUtf8("明日") + heading + kCrLf;
            else
                text += kCrLf + heading + kCrLf;
            text += block;
        }
        total += count;
    }
    if (total <= 0) text = QString::fromUtf8("　お知らせはありません") + kCrLf;
    // Called once after all the reads, so refusals met on different days are reported together.
    PanelRefusals::tell();
    return text;
}

// The sign is split off so that it stands before the currency mark: -1234567 becomes a minus, the
// yen sign and 1,234,567. The lowest qint64 has no positive counterpart and must not be passed.
QString yen(qint64 amount)
{
    const QString digits =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(amount < 0 ? -amount : amount);
    return (amount < 0 ? QStringLiteral("-") : QString()) + QChar(0x00A5) + digits;
}

QString budget_status_text(const QString& osiraseFile)
{
    const QString section = QStringLiteral("RedidaveDero");
    // A missing status reads as -1 and falls to the default text, as do 1 and other values without
    // a case.
    const int status = platform::ini::getInt(osiraseFile, section, QStringLiteral("Status"), -1);
    // Osirase.ini refused (a link, a FIFO, a device there) is told whenever it is read, once per
    // cause.
    PanelRefusals::tell();
    switch (status) {
        case 0: {
            QString text;
            const auto block = [&](const char* caption, const char* key) {
                // A missing amount reads as 0 and is shown as zero yen rather than left out.
                const qint64 amount =
                    platform::ini::getInt(osiraseFile, section, QLatin1String(key), 0);
                text += QString::fromUtf8(caption) + kCrLf + QString::fromUtf8("　　") +
                        yen(amount) + kCrLf;
            };
            block("今月の予算額", "TotalYosan");
            block("残り使用可能金額", "Yosan");
            block("１日あたりの金額", "YosanPerDay");
            return text;
        }
        case 2:
            return QString::fromUtf8("今月の予算が設定されていません") + kCrLf;
        case 3:
            return QString::fromUtf8("パスワードが設定されています") + kCrLf;
        default:
            return QString::fromUtf8("家計簿が作成されていません") + kCrLf;
    }
}

}  // namespace infopanel::InfoNotices
