#pragma once

#include <optional>

#include <QString>
#include <QVariant>

#include "platform/core/DateTime.h"

namespace zelva {

// How the complement of a collection instruction is entered, from the
// instruction type's COMPLEMENTO (1: it takes one) and TIPO_COMPLEMENTO
// ("D" a date, "C" a text, "V" a value).
struct ComplementoInstrucao {
    bool editavel = false;  // the edit is enabled and writable
    QString mascara;        // the edit mask, in the edit's (Qt) notation ("" none)
    bool ponto = false;     // the complement is "." (no complement to type)
    bool somenteLeitura = false;
};
[[nodiscard]] ComplementoInstrucao ComplementoPorTipo(int complemento, const QString& tipoComplemento);

// The note dialog's memo scrolls only for notes longer than 500 characters.
[[nodiscard]] bool ObservacaoInstrucaoRola(const QString& observacao);

// The refusals of an instruction's deletion, in their order: an instruction
// that updates the title goes only when it is the last of them created
// (ultimaCriacao: the latest DATA_CRIACAO among the title's updating
// instructions); one made by a financial goods return only there.
[[nodiscard]] std::optional<QString> RecusaExclusaoInstrucao(bool atualizaTitulo,
                                                            std::optional<TDateTime> ultimaCriacao,
                                                            TDateTime criacaoLinha, bool deDevolucao);

// The text of the goods-return refusal, shared by saving and deleting.
[[nodiscard]] QString TextoInstrucaoDevolucao();

// The permission refusal when the instruction's description is known.
[[nodiscard]] QString TextoSemPermissaoInstrucao(const QString& usuario, const QString& descricao);

// What the instruction grid's buttons allow on the current row.
struct BotoesInstrucao {
    bool exclui = false;
    bool modifica = false;
};
struct LinhaInstrucao {
    bool existe = false;
    QVariant sequencialRetorno;
    QVariant numeroRemessa;
    int necessitaAprovacao = 0;
    QString situacaoAprovacao;
};
[[nodiscard]] BotoesInstrucao EstadoBotoesInstrucao(const LinhaInstrucao& linha, int aprovacaoPagamento);

}  // namespace zelva
