#pragma once

#include <optional>

#include <QString>

#include "platform/core/Currency.h"
#include "platform/core/Decimal.h"

// The rules behind fields of the note header and of its service and
// species item lists that decide without a screen: each gives the refusal
// to show (nothing when the value passes) or the state the header's fields
// take, so the editor, its item dialogs and the tests share one reading.
namespace zelva::cabecalho_nota {

// The NCM is registered in the fiscal classification: codes from "99" on
// are accepted unread; the others match a stored code by their digits,
// however either side is punctuated. The refusal to show, else nothing.
[[nodiscard]] std::optional<QString> RecusaNcm(const QString& ncm);

// The deferred ICMS percentage lies in 0..100 (both kept); empty passes.
[[nodiscard]] std::optional<QString> RecusaIcmsDiferido(const std::optional<Decimal>& percentual);

// A species row is not saved without its CFOP.
[[nodiscard]] std::optional<QString> RecusaCfopEspecie(const QString& cfop);

// The session's user may alter the values of notes: its employee row says
// so (no row, no right).
[[nodiscard]] bool UsuarioAutorizadoAlterarNotas();

// The substituted ICMS of the note's stored items (0 without items).
[[nodiscard]] Currency SomaIcmsSt(qint64 sequencialNota);

// The connection type and tension group of an energy or utility note.
struct LigacaoTensao {
    std::optional<int> tipoLigacao;
    std::optional<int> grupoTensao;
};
struct PainelEnergia {
    bool visivel = false;
    LigacaoTensao valores;
};
// Models "06", "28" and "29" show the panel and default the note's empty or
// zero values from the company's parameters (when above zero); any other
// model hides it and zeroes both.
[[nodiscard]] bool ModeloEnergia(const QString& modelo);
[[nodiscard]] PainelEnergia DecidePainelEnergia(const QString& modelo, const LigacaoTensao& nota,
                                                const std::optional<LigacaoTensao>& parametro);
// The company's parameters of the panel; nothing without a parameter row.
[[nodiscard]] std::optional<LigacaoTensao> ParametroEnergia(int empresa);

// The access key is typed only for a note not printed here (IMPRIME_NOTA 0)
// of an electronic model.
[[nodiscard]] bool ChaveAcessoEditavel(int imprimeNota, int eletronico);

// The entry date is free only while the note has no due date and no stored
// material item; an authorised NF-e, a return note or closed due dates leave
// the field as it is (nothing).
struct EstadoDataEntrada {
    bool vencimentosAbertos = false;
    QString descOrigem;
    QString situacaoNfe;
    bool possuiVencimento = false;
    bool possuiItemMaterial = false;
};
[[nodiscard]] std::optional<bool> DataEntradaHabilitada(const EstadoDataEntrada& estado);

}  // namespace zelva::cabecalho_nota
