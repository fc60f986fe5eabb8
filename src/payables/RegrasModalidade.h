#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "payables/PassosModalidade.h"

// The checks of a payment modality before it is posted, in their order:
// the favoured party and the PIX data by paying bank, then the value, the
// boleto value, the Bradesco account digits, the paying bank and the pairs
// of banks each modality allows. Each stage gives what it writes into the
// record (Atribui steps) and, when it refuses, the message. Pure.
namespace zelva {

// A refused post: the message (an error dialog, else a warning) and the
// control that takes the focus when it can (empty for none).
struct RecusaModalidade {
    QString mensagem;
    bool erro = false;
    QString foco;

    bool operator==(const RecusaModalidade&) const = default;
};

struct EtapaModalidade {
    std::vector<Passo> passos;
    std::optional<RecusaModalidade> recusa;
};

// The favoured party's document by its person type ("J": CNPJ, else CPF),
// only when the configuration asks for it (validar) and the party has a
// name or a document.
[[nodiscard]] std::optional<RecusaModalidade> ValidaFavorecido(bool validar, const QString& razaoSocial,
                                                               const QString& tipoPessoa, const QString& documento);

// Stage 1: the favoured party and PIX checks of the paying bank.
// validarDocumento is the configuration's validar_cnpj_cpf = 1.
[[nodiscard]] EtapaModalidade VerificaFavorecidoModalidade(const ContextoModalidade& contexto, bool validarDocumento);

// What stage 2 compares: the title's live modalities (Q_Total_Modalidade
// reopened), the row's value as fetched, the title's amounts and the
// editor's state.
struct TotaisModalidade {
    double valorTotal = 0;      // VALOR_TOTAL
    double valorBaixado = 0;    // VALOR_MODALIDADE_BAIXADA
    double valorAnterior = 0;   // the row's old VALOR (a row being edited)
    double valorLiquido = 0;    // the title's
    double valorTitulo = 0;     // the title's VALOR, VALOR_ABERTO, VALOR_ATUALIZADO
    double valorAberto = 0;
    double valorAtualizado = 0;
    bool validarDocumento = false;
    QString leiaute;            // the editor's leiaute_pagfor
};

// Stage 2, every bank (after the boleto field grid went into the record).
[[nodiscard]] EtapaModalidade VerificaValoresModalidade(const ContextoModalidade& contexto, const TotaisModalidade& totais);

// The two decimals both sides of the value check are rounded to.
[[nodiscard]] double ArredondaCentavos(double valor);

}  // namespace zelva
