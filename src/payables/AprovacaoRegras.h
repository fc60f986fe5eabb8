#pragma once

#include <optional>

#include <QString>

// What the financial approval screen decides without a widget or a
// database: the statements of its four lists, the block it runs for one
// marked row and action, who may act on which row, the receivers offered
// for a redirection and which of its buttons the focused row enables.
namespace zelva {

// The four tabs and the approval state each lists.
enum class ListaAprovacao { Pendentes, Vistados, Aprovados, NaoAprovados };

// The list statement of a tab ("/*PRG# 3454*/"): twelve branches, three
// per kind of item (T titles, M bank movements, I collection instructions,
// O occurrences), for the user's own items, his subordinates' and those
// redirected to him. Parameters: :EMPRESA (0 all), :FORNECEDOR inside the
// block CRITERIO-E (written active), and :DATAINIC, :DATAFINA in
// "Aprovados" and "Não Aprovados".
[[nodiscard]] QString SqlListaAprovacao(ListaAprovacao lista);

// The signed purchase orders delivered against a purchase note, of a
// company (:CODIGO_EMPRESA, 0 all) the user may work in, with the columns of
// the purchase-order approval's list ("/*PRG# 3454*/"); parameter
// :SEQUENCIAL_NOTA_ENTRADA.
[[nodiscard]] QString SqlOrdemCompraNota();

enum class AcaoAprovacao { Vistar, Aprovar, NaoAprovar };

// The call of the approval package for one row of kind tipo ("T", "M",
// "I", "O"), with its key as the one parameter; empty for another kind.
[[nodiscard]] QString ChamadaAprovacao(AcaoAprovacao acao, const QString& tipo);

// The line the screen shows once an action has run over the marked rows:
// how many were processed ("Título aprovado." for one); empty for none.
[[nodiscard]] QString ResultadoAcao(AcaoAprovacao acao, int processados);

// The facts of a row and of the user that the screen's rules read. Users
// are compared trimmed.
struct LinhaAprovacao {
    QString tipo;
    QString situacao;      // SITUACAO_APROVACAO
    QString criacao;       // who created the item
    QString usuarioVisto;  // who endorsed it
    QString usuarioRedirecionamento;
};

struct UsuarioAprovacao {
    QString usuario;  // the database user
    int direito = 0;  // APROVACAO_PAGAMENTO
    QString modo;     // APROVACAO_MODO: 'V', 'A', 'N'
};

// Why the user may not take the action on a marked row, as he reads it;
// nothing when he may. The enabling of the buttons follows the focused row
// only, so each marked row is checked again here: his own items, items he
// endorsed (for approval), rows in a state the action does not take, and
// actions his mode does not give.
[[nodiscard]] std::optional<QString> RecusaAcao(AcaoAprovacao acao, const LinhaAprovacao& linha,
                                                const UsuarioAprovacao& usuario);

// The same for redirecting the row: a row approved or rejected is not
// redirected, and a user of mode 'N' redirects only pending rows.
[[nodiscard]] std::optional<QString> RecusaRedirecionamento(const LinhaAprovacao& linha, const UsuarioAprovacao& usuario);

// The look-up of the users a row may be redirected to, from the user's
// mode and the row's state; nothing when no receiver fits (a row approved
// or rejected, or a user of mode 'N' on an endorsed row).
[[nodiscard]] std::optional<QString> SqlReceptoresRedirecionamento(const QString& modo, const QString& situacao);

// The statement that redirects one row of kind tipo to :USUARIO.
[[nodiscard]] QString SqlRedirecionamento(const QString& tipo);

// The buttons the focused row enables.
struct HabilitacaoAprovacao {
    bool vistar = false;
    bool aprovar = false;
    bool nota = false;
    bool ordemCompra = false;
    bool redirecionar = false;
    bool naoAprovarMenu = false;  // NoAprovar1; the button follows aprovar and the company's parameter
    bool tituloReceber = false;
    bool alteracoes = false;
    bool movimentoBancario = false;
    QString captionDetalhes;
    QString hintDetalhes;
};

struct LinhaFocada {
    LinhaAprovacao linha;
    double notaEntrada = 0;
    int tituloConvertido = 0;
    int ordemEntregue = 0;
};

[[nodiscard]] HabilitacaoAprovacao HabilitaAprovacao(const LinhaFocada& focada, const UsuarioAprovacao& usuario);

}  // namespace zelva
