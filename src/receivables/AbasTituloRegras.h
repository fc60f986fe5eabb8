#pragma once

#include <vector>

#include <QString>
#include <QVariant>

#include "platform/core/Currency.h"

namespace zelva {

// The rules of the receivable title editor's tabs that do not touch the
// database: which boleto buttons a title allows, when a settled title's
// rate goes to 0, who deletes a comment, which observation rows are kept,
// how a bordereau negotiated the title and the titles that took over its
// commission.

// The five boleto buttons are enabled for a title with a collection species
// and no outgoing note under the "METODO_A" invoicing, for a title whose
// species is of type "CO", and for a title from invoicing (origin "F").
struct TituloBoleto {
    bool temEspecieCobranca = false;
    bool temNotaSaida = false;
    QString calculoFaturamento;
    QString tipoEspecieCobranca;
    QString origem;
};
[[nodiscard]] bool BotoesBoletoHabilitados(const TituloBoleto& titulo);

// A title with nothing open and something settled shows no rate of today.
[[nodiscard]] bool ZeraCotacaoHoje(Currency valorAberto, Currency liquidadoNacional, Currency liquidadoEstrangeira1,
                                   Currency liquidadoEstrangeira2);

// The comment's creator may delete it when the company lets users delete
// their own; anyone listed among the company's collection users when it
// lets others delete.
struct ExclusaoComentario {
    bool permiteUsuario = false;   // BO_PERMITE_USUARIO_EXCLUIR is 1
    bool permiteOutros = false;    // BO_PERMITE_OUTROS_EXCLUIR is 1
    bool doProprioUsuario = false; // the comment's USUARIO is the current user
    bool usuarioCobranca = false;  // the current user is a collection user
};
[[nodiscard]] bool PodeExcluirComentario(const ExclusaoComentario& exclusao);

// An observation row needs both its day and its value.
[[nodiscard]] bool ObservacaoIncompleta(const QVariant& dia, const QVariant& valor);

// How the bordereau's radio buttons show it: none for a bordereau of an
// associated company, else the bank when it has one, else the factoring
// company when it has one.
enum class NegociacaoBordero { Nenhuma, Banco, Factoring };
[[nodiscard]] NegociacaoBordero NegociacaoDoBordero(const QVariant& empresaColigada, const QVariant& banco,
                                                   const QVariant& factoring);

// The label of the titles that took over a converted title's commission:
// one line per title, its number, ", chave " and its key.
struct TituloTransferido {
    QString numero;
    QString chave;
};
[[nodiscard]] QString TextoComissaoTransferida(const std::vector<TituloTransferido>& titulos);

}  // namespace zelva
