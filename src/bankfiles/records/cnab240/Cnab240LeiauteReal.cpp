/*
 * Builds the layouts that differ here from the shared tables, either by copying a shared record
 * and changing fields by name or by joining shared groups with fields of its own. Each function
 * keeps its RecordKind in a local static, built on the first call and returned by reference from
 * then on.
 */
#include "bankfiles/records/cnab240/Cnab240LeiauteReal.h"

#include "bankfiles/records/cnab240/Cnab240Campos.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"

namespace zelva::cnab240::leiaute::real {

using layout::Field;
using layout::Kind;
using campos::Fields;
using campos::joined;

const RecordKind& headerLote()
{
    static const RecordKind k("Header de lote", [] {
        Fields fields;
        for (const Field& f : leiaute::headerLote().fields()) {
            // The agreement now takes all 20 positions from 33 to 52, so the blanks beside it must
            // go. Both tests match the shared table's exact names: after a rename there, the
            // change here silently stops.
            if (f.name == "Brancos do convênio")
                continue;
            fields.push_back(f);
            if (f.name == "Convênio")
                fields.back() = {"Convênio", 33, 52, Kind::Alfa};
        }
        return fields;
    }());
    return k;
}

const RecordKind& segmentoA()
{
    static const RecordKind k("Segmento A",
                              campos::comoTexto(leiaute::segmentoA(),
                                                {"Complemento do tipo de serviço", "Finalidade do DOC/TED"}));
    return k;
}

const RecordKind& segmentoJ()
{
    static const RecordKind k("Segmento J", campos::comoTexto(leiaute::segmentoJ(), {"Código da moeda"}));
    return k;
}

const RecordKind& segmentoNVeiculo()
{
    static const RecordKind k("Segmento N (IPVA, licenciamento, DPVAT)", joined({
        campos::inicioN(),
        campos::kIdentificacaoTributo,
        campos::kTributoVeiculo,
        {
            {"Opção de retirada do CRLV", 163, 163, Kind::Alfa},
            {"Brancos", 164, 230, Kind::Alfa},
        },
        campos::kOcorrencias,
    }));
    return k;
}

const RecordKind& segmentoNMunicipal()
{
    // With no fields of the tax's own, 135 to 230 is one run of blanks between the tax's code and
    // the occurrences.
    static const RecordKind k("Segmento N (tributo municipal)", joined({
        campos::inicioN(),
        campos::kIdentificacaoTributo,
        {{"Brancos", 135, 230, Kind::Alfa}},
        campos::kOcorrencias,
    }));
    return k;
}

}  // namespace zelva::cnab240::leiaute::real
