#pragma once

#include <vector>

#include <QString>

namespace zelva::dataset {

// What an update object's modify statement writes from the row's fields,
// and how to read those columns as they stand now:
//   UPDATE ZELVA.T SET A = :A, B = NVL(:X, 0), C = SYSDATE WHERE K = :OLD_K
// writes column A from field A and B from field X (C from no field), and
//   SELECT A, B, NVL(:X, 0) FROM ZELVA.T WHERE K = :OLD_K
// reads, with the same binds, each column, and beside one whose value is
// more than its field what the statement would write there.
class WrittenColumns {
public:
    struct Item {
        QString column;      // as the SET clause names it ("A", "T.A")
        QString name;        // the column's own name, without a table ("A")
        QString field;       // the one bind the value is made of, without the colon
        QString value;       // the value's text ("NVL(:X, 0)")
        bool plain = false;  // the value is the field itself (":X")
    };

    // Reads the statement; one that is no plain UPDATE ... SET ... WHERE
    // gives no items, and neither does a value made of no field, of more
    // than one, or of a value as read (":OLD_X").
    explicit WrittenColumns(const QString& modifySql);
    WrittenColumns() = default;

    [[nodiscard]] const std::vector<Item>& items() const { return m_items; }
    // The query reading the items given (indexes into items()): for each,
    // the column, then, unless the item is plain, its value as the
    // statement would write it.
    [[nodiscard]] QString readBack(const std::vector<std::size_t>& chosen) const;

private:
    std::vector<Item> m_items;
    QString m_table;  // what follows UPDATE, alias and all
    QString m_where;  // "WHERE ..."
};

}  // namespace zelva::dataset
