#pragma once

#include <QString>

#include "frame/layout/Record.h"
#include "frame/layout/RecordLine.h"

namespace zelva::test {

// A line read field by field with its table and written again from what was
// read: equal to the line when the table covers it whole and every field
// holds what its kind takes. Two-digit years are taken as 20yy.
inline QString reescritaPelaTabela(const layout::RecordLine& l)
{
    using layout::Kind;
    layout::Record r(l.kind());
    for (const layout::Field& f : l.kind().fields()) {
        const QString bruto = l.raw(f.name);
        switch (f.kind) {
        case Kind::Valor: r.set(f.name, l.amount(f.name)); break;
        case Kind::HoraHHMMSS:
            r.setDate(f.name, EncodeTime(bruto.mid(0, 2).toInt(), bruto.mid(2, 2).toInt(), bruto.mid(4, 2).toInt()));
            break;
        case Kind::DataDDMMAAAA:
        case Kind::DataAAAAMMDD:
        case Kind::DataDDMMAA:
        case Kind::DataAAMMDD: r.setDate(f.name, l.date(f.name, [](int aa) { return 2000 + aa; }).value_or(0)); break;
        default: r.set(f.name, bruto); break;
        }
    }
    return r.text();
}

}  // namespace zelva::test
