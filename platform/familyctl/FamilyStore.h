#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// The registration window's work on the family registry "Family.mdb" of a common folder,
// without widgets. Every change is written at once, each in one transaction; a failure leaves
// the registry as it was and answers false with a Japanese message. Members are never deleted:
// a member taken off the list keeps its row, code and links with DispNo -1, so what the
// applications stored under its code stays theirs.
namespace platform::familyctl {

struct RegistryMember
{
    int32_t KazokuCd = 0;  // 0 for a member not stored yet
    QString KazokuNm;
    uint8_t BirthRekiFlg = 0;  // 0 Western year, 1 Japanese era
    int32_t BirthDate = 0;     // yyyymmdd, 0 none
    uint8_t SexFlg = 0;        // 1 female, 2 male
    int16_t IconCd = 0;
    int32_t DispNo = 0;
};

class FamilyStore
{
public:
    explicit FamilyStore(QString comFolder) : m_comFolder(std::move(comFolder)) {}

    // Reads the family name and the shown members in display order. A registry that cannot be
    // read is named in the error with the two ways back (FncDamagedText).
    bool FncLoad(QString* error);
    // Whether the registry's file is there but cannot be read (damaged, truncated).
    bool FncDamaged() const;
    // Starts a new registry from the template, the damaged file kept beside it under a name of
    // its own (answered in kept). False, with the error, when either step fails.
    bool FncStartOver(QString* kept, QString* error);
    // What the family is told about a registry file that cannot be read: the file, and the two
    // ways back (the suite utility's backup, or a new registry with the damaged file kept).
    static QString FncDamagedText(const QString& file);
    const QString& familyName() const { return m_familyName; }
    const QList<RegistryMember>& members() const { return m_members; }

    bool FncSetFamilyName(const QString& name, QString* error);
    // Stores member under the next code and display position (hidden members counted) and
    // answers the new code, 0 on failure. The name must not be empty.
    int32_t FncInsertMember(RegistryMember member, QString* error);
    // Writes name, calendar, birth date, sex and icon of the stored member with that code.
    bool FncUpdateMember(const RegistryMember& member, QString* error);
    // Takes the member off every list (DispNo -1).
    bool FncHideMember(int32_t kazokuCd, QString* error);
    // Gives the members the display positions 1, 2, ... in the order of codes.
    bool FncReorder(const QList<int32_t>& codes, QString* error);

private:
    QString path() const;
    QString m_comFolder;
    QString m_familyName;
    QList<RegistryMember> m_members;
};

// The checks of the member window: the message for a name or birth date that cannot be
// stored (empty when both can). era is 0 for a Western year, else 1 令和, 2 平成, 3 昭和,
// 4 大正, 5 明治; year, month and day as typed (0 when empty). birthDate receives yyyymmdd
// (0 when no date was typed).
QString FncCheckMember(const QString& name, int era, int year, int month, int day,
                       int32_t* birthDate);

// The era and the year in it of a stored date, as the member window shows it.
void SubEraOf(int32_t birthDate, int* era, int* eraYear);

}  // namespace platform::familyctl
