// The installed life planner refuses loan input outside its bounds as a person meets it: a
// sticker dragged from the palette onto a family goal opens a loan window (the house at once,
// the car through the number pad), each bad value typed there is refused with its message, the
// window stays, and the sheet and its stickers are what they were when the planner starts again.
#include "tests/e2e/E2eHarness.h"

namespace e2e {
namespace {

// Every cell text of the design sheet's three grids, each with its place.
QStringList sheetTexts(const Probe& planner)
{
    QStringList out;
    for (const QString& grid :
         {QStringLiteral("grdLife1"), QStringLiteral("grdLife2"), QStringLiteral("grdLifeTotal")}) {
        const int rows = planner.rows(grid), cols = planner.columns(grid);
        EXPECT_GT(rows, 0) << grid.toStdString();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                out << QStringLiteral("%1(%2,%3)=%4")
                           .arg(grid)
                           .arg(r)
                           .arg(c)
                           .arg(planner.cell(grid, r, c));
    }
    return out;
}

// The entries of one list that the other lacks, for a readable failure.
QString differences(const QStringList& before, const QStringList& after)
{
    QStringList out;
    for (const QString& t : before)
        if (!after.contains(t)) out << QStringLiteral("- ") + t;
    for (const QString& t : after)
        if (!before.contains(t)) out << QStringLiteral("+ ") + t;
    return out.join(u'\n');
}

// A box of the loan window and the sound value it holds while another box is tried.
struct LoanBox
{
    QString box;
    QString valid;
};

// A value typed into a box, what the box shows of it (the year takes four bytes at most) and
// the message that refuses it.
struct LoanCase
{
    QString box;
    QString typed;
    QString reads;
    QString message;
};

class LoanRefusal : public InstalledSuite
{
protected:
    // The stickers of every plan and the stored loans, as the planner keeps them.
    QStringList storedPlan() const
    {
        QStringList out;
        common::clsDBIO db;
        if (!db.DbOpen(m_data + "/life/", "Life.mdb")) return {"<no Life.mdb>"};
        const int16_t h = db.RcOpen("SELECT *", "FROM L_ライフプラン",
                                    "ORDER BY KojinCd, SubKojinCd, GyouNo, Age");
        for (bool more = h > 0; more; more = db.RCNext(h)) {
            QStringList fields;
            for (const char* f : {"KojinCd", "SubKojinCd", "GyouNo", "Age", "SealPoint",
                                  "SealKubun", "SealCd", "Kingaku", "LoanKingaku"})
                fields << db.GetData(h, QString::fromLatin1(f), QVariant()).toString();
            out << QStringLiteral("sticker ") + fields.join(u',');
        }
        if (h > 0) db.RcClose(h);
        out << QStringLiteral("loans %1").arg(db.GetRcCount("L_ローン返済表", QString()));
        db.DbClose();
        return out;
    }

    // The plan settings of a first start filled as a person fills them: the main person's
    // name, birthday and sex, then registered.
    void registerFamily(const Probe& planner)
    {
        const QString grid = QStringLiteral("grdKazoku");
        const auto typeCell = [&](int col, const QString& text, const QString& reads) {
            ASSERT_TRUE(planner.clickCell(grid, 1, col));
            ASSERT_TRUE(planner.key(grid, "F2"));
            ASSERT_TRUE(waitFor([&] { return planner.shown("flexEditor"); }, 10))
                << planner.describe().toStdString();
            ASSERT_TRUE(planner.type(grid, text));
            ASSERT_TRUE(planner.key(grid, "Return"));
            ASSERT_TRUE(waitFor([&] { return planner.cell(grid, 1, col) == reads; }, 10))
                << planner.cell(grid, 1, col).toStdString();
        };
        ASSERT_NO_FATAL_FAILURE(typeCell(1, QStringLiteral("山田"), QStringLiteral("山田")));
        ASSERT_NO_FATAL_FAILURE(
            typeCell(2, QStringLiteral("19800601"), QStringLiteral("1980/06/01")));
        // The sex is chosen from the cell's list.
        ASSERT_TRUE(planner.clickCell(grid, 1, 3));
        if (!waitFor([&] { return planner.shown("flexCombo"); }, 3))
            ASSERT_TRUE(planner.key(grid, "F2"));
        ASSERT_TRUE(waitFor([&] { return planner.shown("flexCombo"); }, 10))
            << planner.describe().toStdString();
        ASSERT_TRUE(planner.key("flexCombo", "Down"));
        ASSERT_TRUE(waitFor([&] { return planner.cell(grid, 1, 3) == QStringLiteral("男"); }, 10))
            << planner.cell(grid, 1, 3).toStdString();
        ASSERT_TRUE(planner.click("cmdEdit1"));
        ASSERT_TRUE(waitFor([&] { return !planner.shown("frmLifeKazoku"); }, 30))
            << planner.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
    }

    // Replaces what a box of the loan window reads, as a person selects it all and types.
    static void retype(const Probe& planner, const QString& box, const QString& typed,
                       const QString& reads)
    {
        if (planner.find(box).value("text").toString() == reads) return;
        ASSERT_TRUE(planner.key(box, "Ctrl+A"));
        ASSERT_TRUE(planner.type(box, typed));
        ASSERT_TRUE(
            waitFor([&] { return planner.find(box).value("text").toString() == reads; }, 10))
            << box.toStdString() << " reads "
            << planner.find(box).value("text").toString().toStdString();
    }

    // The palette's sticker of that name, by the name of its picture.
    static QString stickerNamed(const Probe& planner, const QString& caption)
    {
        for (int i = 1; i <= 200; ++i) {
            const QJsonObject label = planner.find(QStringLiteral("lblTheme%1").arg(i));
            if (!label.value("ok").toBool()) break;
            if (label.value("text").toString() == caption)
                return QStringLiteral("imgTheme%1").arg(i);
        }
        return {};
    }

    // Each bad value typed into the open loan window over a sound loan, and 計算 pressed: each
    // is refused with its message, answered, and the window stays with what was typed.
    void refuseEach(const Probe& planner, const std::vector<LoanBox>& sound,
                    const std::vector<LoanCase>& cases, qint64 pid, const QString& step,
                    QStringList& shown)
    {
        for (const LoanCase& c : cases) {
            SCOPED_TRACE((c.box + " " + c.typed).toStdString());
            for (const LoanBox& s : sound)
                ASSERT_NO_FATAL_FAILURE(retype(planner, s.box, s.valid, s.valid));
            ASSERT_NO_FATAL_FAILURE(retype(planner, c.box, c.typed, c.reads));
            ASSERT_TRUE(planner.click("cmdKeisan"));
            ASSERT_TRUE(waitFor([&] { return !planner.messageBox().isNull(); }, 10))
                << planner.describe().toStdString();
            EXPECT_EQ(planner.messageBox(), c.message);
            shown << c.message;
            if (&c == &cases.front()) pictureFront(planner, step);
            ASSERT_TRUE(planner.answerJapanese("Ok"));
            ASSERT_TRUE(waitFor([&] { return planner.messageBox().isNull(); }, 10))
                << planner.describe().toStdString();
            // The window stays with what was typed, and the program runs on.
            EXPECT_TRUE(planner.shown("frmLoan02")) << planner.describe().toStdString();
            EXPECT_EQ(planner.find(c.box).value("text").toString(), c.reads);
            EXPECT_EQ(planner.pid(), pid);
            EXPECT_FALSE(planner.shown("frmLoan03")) << "a refused loan was worked out";
        }
    }

    // Cancels the loan window; the sheet takes input again, as it was.
    static void cancelLoan(const Probe& planner, const QStringList& sheet)
    {
        ASSERT_TRUE(planner.click("cmdCancel"));
        ASSERT_TRUE(waitFor([&] { return !planner.shown("frmLoan02"); }, 10));
        ASSERT_TRUE(waitFor([&] { return planner.find("frmPlan").value("enabled").toBool(); }, 10));
        const QStringList now = sheetTexts(planner);
        EXPECT_TRUE(differences(sheet, now).isEmpty()) << differences(sheet, now).toStdString();
    }
};

TEST_F(LoanRefusal, BadLoanInputIsRefusedWithItsMessageAndTheSheetStaysAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe panel(m_root + "probe/infopanel.sock");
    const Probe planner(m_root + "probe/lifeplanner.sock");
    auto run = startFromPanel(panel, 5, &planner, QStringLiteral("frmLifeKazoku"));
    ASSERT_TRUE(planner.shown("frmLifeKazoku"));
    ASSERT_NO_FATAL_FAILURE(registerFamily(planner));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmCalIco"); }, 30))
        << planner.describe().toStdString();

    // The years of the sheet, from its heading.
    const QString grid = QStringLiteral("grdLife1");
    ASSERT_TRUE(waitFor([&] { return planner.cell(grid, 0, 1).contains(u'年'); }, 30));
    const int cols = planner.columns(grid);
    const int first = planner.cell(grid, 0, 1).trimmed().chopped(1).toInt();
    const int last = planner.cell(grid, 0, cols - 1).trimmed().chopped(1).toInt();
    ASSERT_GT(first, 1900);
    ASSERT_EQ(last, first + cols - 2);
    const QString offSheet = QStringLiteral(
                                 "返済期間がライフプランの%1年から%2年にかかりません。"
                                 "返済開始年を正しく設定を行ってください。")
                                 .arg(first)
                                 .arg(last);
    const QString badPeriod =
        QStringLiteral("返済期間の値が正しく設定されていません。正しく設定を行ってください。");
    const QString noPeriod = QStringLiteral("返済期間が設定されていません。設定を行ってください。");
    const QString longPeriod =
        QStringLiteral("返済期間の設定が３５年を超えています。正しく設定を行ってください。");
    const QString badDown =
        QStringLiteral("自己資金の値が正しく設定されていません。正しく設定を行ってください。");
    const QString downAbovePrice =
        QStringLiteral("頭金が購入金額より高いです。正しく設定を行ってください。");
    const QString badRate =
        QStringLiteral("金利の値が正しく設定されていません。設定を行ってください。");
    const QString badLaterRate =
        QStringLiteral("１１年目からの金利の値が正しく設定されていません。設定を行ってください。");
    // The start year's cases, the same for both kinds of loan.
    const auto yearCases = [&] {
        const QString after = QString::number(last + 1);
        return std::vector<LoanCase>{{"txtYear", "1900", "1900", offSheet},
                                     {"txtYear", "-1", "-1", offSheet},
                                     {"txtYear", "10000", "1000", offSheet},
                                     {"txtYear", after, after, offSheet}};
    };
    const qint64 pid = planner.pid();
    QStringList shown;

    // The house sticker of the palette onto the first family goal in the sheet's second year
    // opens the housing loan, counted in years, at once.
    const QString house = stickerNamed(planner, QStringLiteral("家購入"));
    ASSERT_FALSE(house.isEmpty());
    ASSERT_TRUE(
        planner.ok({{"op", "drag"}, {"name", house}, {"to", grid}, {"row", 1}, {"col", 2}}));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmLoan02"); }, 20))
        << planner.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    EXPECT_EQ(planner.find("frmLoan02").value("text").toString(),
              QStringLiteral("住宅ローンシミュレーション"));
    EXPECT_TRUE(
        planner.find("lblSeal").value("text").toString().contains(QStringLiteral("「家購入」")));
    EXPECT_EQ(planner.find("txtKounyuKingaku").value("text").toString(), QStringLiteral("3000"));
    EXPECT_EQ(planner.find("txtYear").value("text").toString(), QString::number(first + 1));
    EXPECT_EQ(planner.cell(grid, 1, 2), QStringLiteral("3000"));
    picture(planner, "frmLoan02", "loan-refusal-1-housing-window");
    QStringList sheet = sheetTexts(planner);
    std::vector<LoanCase> housing = {
        {"txtKikan", "-5", "-5", badPeriod},      {"txtKikan", "0", "0", noPeriod},
        {"txtKikan", "36", "36", longPeriod},     {"txtKikan", "421", "421", longPeriod},
        {"txtAtamakin", "-500", "-500", badDown}, {"txtAtamakin", "3001", "3001", downAbovePrice},
        {"txtRate_1", "-1", "-1", badRate},       {"txtRate_1", "100", "100", badRate},
        {"txtRate_2", "-1", "-1", badLaterRate},  {"txtRate_2", "100", "100", badLaterRate},
    };
    for (const LoanCase& c : yearCases()) housing.push_back(c);
    ASSERT_NO_FATAL_FAILURE(refuseEach(planner,
                                       {{"txtYear", QString::number(first + 1)},
                                        {"txtKounyuKingaku", "3000"},
                                        {"txtAtamakin", "500"},
                                        {"txtKikan", "30"},
                                        {"txtBonusMoney", "0"},
                                        {"txtRate_1", "2.0"},
                                        {"txtRate_2", "3.0"}},
                                       housing, pid, "loan-refusal-2-housing-message", shown));
    ASSERT_NO_FATAL_FAILURE(cancelLoan(planner, sheet));

    // The car sticker onto the second family goal in the third year takes its budget on the
    // number pad, whose loan button opens the other loan, counted in months.
    const QString car = stickerNamed(planner, QStringLiteral("車購入"));
    ASSERT_FALSE(car.isEmpty());
    ASSERT_TRUE(waitFor([&] { return planner.shown(car); }, 10));
    ASSERT_TRUE(planner.ok({{"op", "drag"}, {"name", car}, {"to", grid}, {"row", 2}, {"col", 3}}));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmNumpad"); }, 20))
        << planner.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(planner.click("cmdLoan"));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmLoan02"); }, 20))
        << planner.describe().toStdString();
    EXPECT_EQ(planner.find("frmLoan02").value("text").toString(),
              QStringLiteral("ローンシミュレーション"));
    EXPECT_TRUE(
        planner.find("lblSeal").value("text").toString().contains(QStringLiteral("「車購入」")));
    const QString price = planner.find("txtKounyuKingaku").value("text").toString();
    EXPECT_EQ(price, QStringLiteral("250"));
    EXPECT_FALSE(planner.shown("txtRate_2"));
    picture(planner, "frmLoan02", "loan-refusal-3-general-window");
    sheet = sheetTexts(planner);
    std::vector<LoanCase> general = {
        {"txtKikan", "-5", "-5", badPeriod},           {"txtKikan", "0", "0", noPeriod},
        {"txtKikan", "421", "421", longPeriod},        {"txtAtamakin", "-500", "-500", badDown},
        {"txtAtamakin", "251", "251", downAbovePrice}, {"txtRate_1", "-1", "-1", badRate},
        {"txtRate_1", "100", "100", badRate},
    };
    for (const LoanCase& c : yearCases()) general.push_back(c);
    ASSERT_NO_FATAL_FAILURE(refuseEach(planner,
                                       {{"txtYear", QString::number(first + 2)},
                                        {"txtKounyuKingaku", "250"},
                                        {"txtAtamakin", "50"},
                                        {"txtKikan", "60"},
                                        {"txtBonusMoney", "0"},
                                        {"txtRate_1", "2.0"}},
                                       general, pid, "loan-refusal-4-general-message", shown));
    ASSERT_NO_FATAL_FAILURE(cancelLoan(planner, sheet));
    EXPECT_EQ(planner.pid(), pid);
    EXPECT_EQ(messages(), shown);

    // Ended and started again: the same sheet with the same stickers, and no loan stored.
    ASSERT_TRUE(closeUntilEnded(planner, "frmMain", pid, 60)) << planner.describe().toStdString();
    const QStringList stored = storedPlan();
    EXPECT_TRUE(stored.contains(QStringLiteral("loans 0"))) << stored.join('\n').toStdString();
    // A goal's sticker: the person 0, the goal's row, the sticker's code and budget.
    const auto storedSticker = [&](const char* row, const char* code, const char* budget) {
        return std::any_of(stored.begin(), stored.end(), [&](const QString& line) {
            const QStringList f = line.section(u' ', 1).split(u',');
            return f.size() == 9 && f[1] == "0" && f[2] == row && f[6] == code && f[7] == budget;
        });
    };
    EXPECT_TRUE(storedSticker("1", "1", "3000")) << stored.join('\n').toStdString();
    EXPECT_TRUE(storedSticker("2", "26", "250")) << stored.join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 5));
    ASSERT_TRUE(waitFor([&] { return planner.shown("frmPlan"); }, 60))
        << planner.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return planner.cell(grid, 2, 3) == price; }, 30))
        << planner.describe().toStdString();
    EXPECT_FALSE(planner.shown("frmLifeKazoku"));
    const QStringList again = sheetTexts(planner);
    EXPECT_TRUE(differences(sheet, again).isEmpty()) << differences(sheet, again).toStdString();
    picture(planner, "frmMain", "loan-refusal-5-sheet-again");
    const qint64 second = planner.pid();
    ASSERT_TRUE(closeUntilEnded(planner, "frmMain", second, 60));
    EXPECT_EQ(storedPlan(), stored);
    EXPECT_EQ(messages(), shown);
    ASSERT_TRUE(waitFor([&] { return panel.shown("picIcons1"); }, 30));
    ASSERT_TRUE(clickBottomIcon(panel, 9));
    EXPECT_TRUE(run->ended(60));
}

}  // namespace
}  // namespace e2e
