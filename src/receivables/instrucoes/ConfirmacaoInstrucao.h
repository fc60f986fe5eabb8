#pragma once

#include <optional>

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/core/DateTime.h"
#include "platform/database/Query.h"

namespace zelva {

// One row of the collection-instructions list, as the screen holds it until
// "Confirmar" stores it.
struct LinhaListaInstrucao {
    QVariant SEQUENCIAL_TITULO_RECEBER;
    QString NUMERO_TITULO;
    QString NUMERO_TITULO_BANCO;
    QVariant DATA_VENCIMENTO;
    Currency VALOR;
    QString FAVORECIDO;
    QVariant CODIGO_INSTRUCAO_COBRANCA;
    TDateTime DATA = 0;
    QVariant USUARIO;
    QString COMPLEMENTO;
    QString DESCRICAO_INSTRUCAO;
    QVariant ID_ESPECIE_COBRANCA;
    QString OBSERVACAO;
    QVariant SEQUENCIAL_CONTA_CORRENTE;
};

// The goods return in progress, as the goods-return wizard hands it to the
// screen when it opens it in return mode.
enum class TipoDevolucao {
    Devolucao = 0,
    Refaturamento = 1,
    Instrucoes = 2,
    Bonificacao = 3,
    RetornoBonificacao = 4,
    DevolucaoRejeitada = 5,
    Classificacao = 6,
    DevolucaoTituloPagar = 7,
    DevolucaoAbatimentoOutraVenda = 8,
};
enum class ExtensaoDevolucao { Parcial = 0, Integral = 1 };

struct DevolucaoEmCurso {
    TipoDevolucao tipo = TipoDevolucao::Devolucao;
    ExtensaoDevolucao extensao = ExtensaoDevolucao::Parcial;
    bool quebraPeso = false;
    bool pedidoAgrupado = false;
    qint64 sequencialPedido = 0;
    qint64 idDevolucaoPedido = 0;
    QString COMPOSICAO;
    Currency TOTAL_DESCONTO;
    Currency TOTAL_DESCONTO_2;
    Currency TOTAL_VALOR_ICMS_ST;
    Currency TOTAL_GERAL;
    double DESCONTO_SOBREPRECO = 0;
};

// The instruction codes the company gives each kind of return (null where
// the company set none).
struct ParametrosDevolucao {
    QVariant CODIGO_INSTRUCAO_PARCIAL;
    QVariant CODIGO_INSTRUCAO_INTEGRAL;
    QVariant INSTRUCAO_PARCIAL_DEPOSITO;
    QVariant INSTRUCAO_INTEGRAL_DEPOSITO;
    QVariant CLASSIFICACAO_SEM_ENVIO;
    QVariant CLASSIFICACAO_COM_ENVIO;
    QVariant DEVOLUCAO_OUTRA_VENDA_C_ENVIO;
    QVariant DEVOLUCAO_OUTRA_VENDA_S_ENVIO;
};

// The instruction a return calls for with a species of electronic
// collection or not; nullopt keeps the one the wizard pre-filled.
[[nodiscard]] std::optional<QVariant> InstrucaoPorDevolucao(const DevolucaoEmCurso& devolucao,
                                                           const ParametrosDevolucao& parametros, bool eletronica);

// What a title being added brings to the complement in return mode.
struct TituloDevolucao {
    Currency Valor;
    Currency ABATIMENTO;
    Currency VALOR_ABERTO;
};
// The complement of a title added in return mode. Every form it takes is
// one the closing sum reads back: a decimal comma and no thousands grouping.
[[nodiscard]] QString ComplementoDevolucao(const DevolucaoEmCurso& devolucao, const TituloDevolucao& titulo);

// What the screen does once the list is stored: in return mode the line
// that keeps the instructed titles out of its title query.
struct ResultadoConfirmacao {
    QString exclusaoTitulos;
};

// The instruction chosen for the species typed in return mode.
struct InstrucaoEscolhida {
    QVariant codigo;
    QString descricao;
};

// The saving side of the collection-instructions screen: "Confirmar", the
// fine and interest a new collection species gives, and what return mode
// adds to it (the preset instruction, the closing check). The screen owns
// one and keeps its list; this unit keeps the queries and what it stored.
class ConfirmacaoInstrucao {
public:
    ConfirmacaoInstrucao();

    // Return mode, set by the goods-return wizard, with its return.
    bool devolucao = false;
    DevolucaoEmCurso devolucaoEmCurso;

    // Return mode: the company's return parameters are read and the titles
    // instructed before are forgotten.
    void FormShow();

    // Stores one instruction per row, in one transaction of its own outside
    // return mode (the goods return's inside it), and says "Operação
    // confirmada !". A failing statement undoes the rows stored and
    // propagates; the list stays as it was.
    ResultadoConfirmacao b_confirmarClick(const QList<LinhaListaInstrucao>& linhas);

    // Return mode, leaving the species edit: the instruction the return
    // calls for with that species, or nullopt (no such species, or a kind
    // that keeps the pre-filled one). The edit must hold a number.
    [[nodiscard]] std::optional<InstrucaoEscolhida> InstrucaoDaEspecie(const QString& especie);

    // Return mode, closing: true when the screen may close. An instructed
    // value other than the return's total is asked about; "No" takes back
    // the instructions this screen stored and keeps it open.
    [[nodiscard]] bool FormClose();

    [[nodiscard]] const ParametrosDevolucao& parametros() const { return m_parametros; }

private:
    // The parameters of the insert and of the refresh, found once a list.
    struct Parametros;
    void insere(const Parametros& p, const LinhaListaInstrucao& linha, int usuario, TDateTime agora,
                const QString& username);
    struct EspecieCobranca {
        QString tipo;
        QVariant banco;
        Decimal mora;
        Decimal multa;
    };
    [[nodiscard]] std::optional<EspecieCobranca> especie(const QVariant& id);
    struct TituloAberto {
        QString origem;
        QVariant banco;
        Currency valor;
    };
    // The list's open titles, read together when the first of them is asked for.
    const QHash<double, TituloAberto>& titulosAbertos(const QList<LinhaListaInstrucao>& linhas);
    void atualizaMoraMulta(const Parametros& p, const LinhaListaInstrucao& linha, const QString& calculoMora,
                           const QString& calculoMulta, const QList<LinhaListaInstrucao>& linhas);

    TQuery Q_Sequencia;  // the key of the instruction just stored
    TQuery Q_Insere_Instrucao;
    TQuery Q_Relaciona_Instrucao;
    TQuery Q_Especie_Cobranca;
    TQuery Q_Titulo_Altera;
    TQuery Q_Atualiza_Titulo;
    TQuery Q_Parametros_Financeiro;
    TQuery Q_Especie_Eletronica;
    TQuery Q_Descricao_Instrucao;
    TQuery Q_VerificaInstrucao;
    TQuery Q_Exclui_Instrucao;
    ParametrosDevolucao m_parametros;
    QHash<double, std::optional<EspecieCobranca>> m_especies;
    std::optional<QHash<double, TituloAberto>> m_titulos;
    // The instructions stored since the screen showed, the only ones the
    // closing check may take back.
    QList<qint64> m_gravadas;
};

}  // namespace zelva
