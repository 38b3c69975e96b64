/*
 * Turns a status number into the Japanese sentence shown to the user. One switch picks the text,
 * and many refusals get the shared advice appended, so its wording is changed in a single place.
 * Ok alone gives an empty string, which lets a caller test the result for emptiness.
 */
#include "platform/oldrecords/RecordFormat.h"

namespace platform::oldrecords {

std::string statusMessage(int status)
{
    // The refusals end with what the user can do: an unload made by the older version's record
    // manager is read instead.
    static const std::string unload =
        "旧バージョンのデータを書き出し(アンロード)したファイルから引き継いでください。";
    switch (status) {
        case Ok:
            return {};
        case FileNotFound:
            return "旧データのファイルが見つかりません。";
        case IoError:
            return "旧データのファイルが壊れているため読み込めません。" + unload;
        case NotARecordFile:
            return "旧データのファイルではないため読み込めません。";
        case CompressedRecords:
            return "旧データのファイルはレコードが圧縮されているため読み込めません。" + unload;
        case EncryptedRecords:
            return "旧データのファイルはオーナー名で暗号化されているため読み込めません。" + unload;
        case BlankTruncation:
            return "旧データのファイルは空白の切り詰めを使っているため読み込めません。" + unload;
        case VariableAllocationTables:
            return "旧データのファイルは可変長ページ割当て表を使っているため読み込めません。" +
                   unload;
        case SeveralAllocationGroups:
            return "旧データのファイルが大きすぎるため読み込めません。" + unload;
        // The advice differs here: the user repairs the file with the older version first, so the
        // unload sentence is not added.
        case NeedsRecovery:
            return "旧データのファイルは更新の途中で中断されたままのため読み込めません。"
                   "旧バージョンで修復してから引き継いでください。";
        case KeyOnlyFile:
            return "旧データのファイルはキーだけのファイルのため読み込めません。" + unload;
        case UnsupportedKey:
            return "旧データのファイルのキーの形式に対応していないため、この順序では読み込めません"
                   "。";
        case UnsupportedVersion:
            return "旧データのファイルの版に対応していないため読み込めません。" + unload;
        case AccessDenied:
            return "旧データのファイルには書き込めません。";
        // A number without a case still gives a readable message that ends with the number: 18
        // ends in "(18)".
        default:
            return "旧データのファイルを読み込めませんでした。(" + std::to_string(status) + ")";
    }
}

}  // namespace platform::oldrecords
