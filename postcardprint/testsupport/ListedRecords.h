#pragma once

#include <QString>
#include <vector>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CsvDataBase.h"

namespace postcardprint::test {

// Address records as a running address book would hand them over, for tests: a list, a
// current record the link moves, and a log of the moves.
class ListedRecords : public CsvDataBase
{
public:
    std::vector<CsvPerson> records;
    int current = 0;
    std::vector<int> moves;

    // Records named "宛名1", "宛名2", … with an address each.
    static std::vector<CsvPerson> Named(int count)
    {
        std::vector<CsvPerson> out;
        for (int i = 1; i <= count; ++i) {
            CsvPerson p;
            p.fields[CsvPerson::Zip] = "100-0001";
            p.fields[CsvPerson::Address] = sjis(QString::fromUtf8("東京都千代田区%1番").arg(i));
            p.fields[CsvPerson::Name] = sjis(QString::fromUtf8("宛名%1").arg(i));
            out.push_back(p);
        }
        return out;
    }

    int Connect() override { return 1; }
    bool IsConnected() const override { return true; }
    int GetRecordCount() const override { return int(records.size()); }
    int GetCurrentIndex() const override { return records.empty() ? -1 : current; }
    int MoveTo(int index) override
    {
        if (index < 0 || index >= int(records.size())) return -1;
        moves.push_back(index);
        current = index;
        return 0;
    }

protected:
    bool FetchRecord(int index, CsvPerson& record) override
    {
        if (index < 0 || index >= int(records.size())) return false;
        record = records[size_t(index)];
        record.flag = records[size_t(index)].flag;
        record.senderNumber = records[size_t(index)].senderNumber;
        return true;
    }
};

}  // namespace postcardprint::test
