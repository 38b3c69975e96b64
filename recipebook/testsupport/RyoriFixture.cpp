#include "recipebook/testsupport/RyoriFixture.h"

#include <QDir>
#include <QFile>

#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basSetTbl.h"

namespace recipebook::ryoritest {

QString RyoriTest::templateRoot()
{
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder("ryori-templates");
        QString error;
        if (!RyoriTemplates::buildRecipeTemplates(root, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
    }
    return root;
}

void RyoriTest::SetUp()
{
    resetRyori();
    m_root = platform::testing::makeTempFolder("ryori");
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    const QString tmpl = templateRoot() + RyoriTemplates::kFolder;
    ASSERT_TRUE(QDir().mkpath(m_root + RyoriTemplates::kFolder));
    ASSERT_TRUE(QDir().mkpath(ryoriFolder()));
    for (const QString& f : RyoriTemplates::databaseNames()) {
        ASSERT_TRUE(QFile::copy(tmpl + f, m_root + RyoriTemplates::kFolder + f));
        ASSERT_TRUE(QFile::copy(tmpl + f, ryoriFolder() + f));
        QFile(ryoriFolder() + f)
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
}

void RyoriTest::TearDown()
{
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    common::basModalShow::SubSetModalFlg(0);
    resetRyori();
}

void RyoriTest::loadTables()
{
    ryori().DataRoot = m_root;
    ryori().KankyouIni = ryoriFolder() + QStringLiteral("Rkankyou.ini");
    common::clsDBIO set;
    ASSERT_TRUE(set.DbOpen(ryoriFolder(), QStringLiteral("Set.mdb")));
    basSetTbl::SubLoadKondtSyu(set);
    basSetTbl::SubLoadKensakuKubun(set);
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadTyoriTime(set);
    basSetTbl::SubLoadRyoriPicFolder(set);
    basSetTbl::SubLoadKondtPicFolder(set);
    basSetTbl::SubLoadGaisyoku(set);
    set.DbClose();
    common::clsDBIO shoku;
    ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
    basSetTbl::SubLoadShokuGun(shoku, 3);
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

void RyoriTest::exec(const QString& folder, const QString& file, const QString& sql)
{
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(folder, file)) << db.DBErrMsg().toStdString();
    ASSERT_TRUE(db.DbExecute(sql)) << db.DBErrMsg().toStdString();
    db.DbClose();
}

int RyoriTest::operateFlag() const
{
    return common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Ryori"));
}

}  // namespace recipebook::ryoritest
