#include "bankfiles/records/cnab240/Cnab240LeiauteBrasil.h"

#include "bankfiles/records/cnab240/Cnab240Campos.h"
#include "bankfiles/records/cnab240/Cnab240Leiaute.h"

namespace zelva::cnab240::leiaute::brasil {

using campos::comoTipo;
using campos::dividido;
using campos::Fields;
using layout::Kind;

namespace {

// 42-52 of both headers, after the nine digits of the agreement code.
const Fields kProduto = {
    {"Código do produto", 42, 45, Kind::Num, "0126"},
    {"Brancos do convênio", 46, 52, Kind::Alfa},
};

// The taxes' revenue code is zero-filled, as the bank reads it.
Fields receitaNumerica(const RecordKind& base) { return comoTipo(base, Kind::Num, {"Código da receita"}); }

}  // namespace

const RecordKind& headerArquivo()
{
    // The agreement code is text here, zero-filled by the writer to its nine.
    static const RecordKind k(
        "Header de arquivo",
        dividido(dividido(leiaute::headerArquivo().fields(), "Convênio",
                          campos::joined({{{"Convênio", 33, 41, Kind::Alfa}}, kProduto})),
                 "Brancos 3",
                 {
                     {"Brancos 3", 212, 225, Kind::Alfa},
                     {"Reservado do banco 2", 226, 228, Kind::Num, "000"},
                     {"Brancos 4", 229, 240, Kind::Alfa},
                 }));
    return k;
}

const RecordKind& headerLote()
{
    static const RecordKind k("Header de lote", dividido(leiaute::headerLote().fields(), "Brancos do convênio", kProduto));
    return k;
}

// The bank leaves blank the same Pic 9 fields of segment A as Bradesco.
const RecordKind& segmentoA() { return leiaute::segmentoABradesco(); }

const RecordKind& segmentoB()
{
    static const RecordKind k("Segmento B", comoTipo(leiaute::segmentoB(), Kind::Alfa,
                                                     {"Aviso ao favorecido", "Código UG centralizadora"}));
    return k;
}

const RecordKind& segmentoNDarf()
{
    static const RecordKind k("Segmento N (DARF)", comoTipo(leiaute::segmentoNDarf(), Kind::Num,
                                                            {"Código da receita", "Número de referência"}));
    return k;
}

const RecordKind& segmentoNGps()
{
    static const RecordKind k("Segmento N (GPS)", receitaNumerica(leiaute::segmentoNGps()));
    return k;
}

const RecordKind& segmentoNDarfSimples()
{
    static const RecordKind k("Segmento N (DARF Simples)", receitaNumerica(leiaute::segmentoNDarfSimples()));
    return k;
}

const RecordKind& segmentoNDarj()
{
    static const RecordKind k("Segmento N (DARJ)", receitaNumerica(leiaute::segmentoNDarj()));
    return k;
}

const RecordKind& segmentoNGare()
{
    static const RecordKind k("Segmento N (GARE)", receitaNumerica(leiaute::segmentoNGare()));
    return k;
}

const RecordKind& trailerLote()
{
    // The debit notice's zeros are written for the boleto lotes alone.
    static const RecordKind k("Trailer de lote",
                              comoTipo(leiaute::trailerLote(), Kind::Alfa, {"Número de aviso de débito"}));
    return k;
}

}  // namespace zelva::cnab240::leiaute::brasil
