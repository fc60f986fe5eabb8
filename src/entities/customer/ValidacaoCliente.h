#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>
#include <QVariant>

namespace zelva {

class TQuery;

// A record as the customer rules read and complete it: the customer form's
// row, the entity detail's row, or a test's own.
class TRegistro {
public:
    virtual ~TRegistro() = default;
    // Null (an invalid QVariant) for a null column.
    [[nodiscard]] virtual QVariant Valor(const QString& coluna) const = 0;
    // As read from the database; null on a new record.
    [[nodiscard]] virtual QVariant Anterior(const QString& coluna) const = 0;
    // An invalid or null value clears the column.
    virtual void Define(const QString& coluna, const QVariant& valor) = 0;
    // Whether the record is being inserted.
    [[nodiscard]] virtual bool Novo() const = 0;
};

// The current row of a query in edit or insert.
class TRegistroQuery : public TRegistro {
public:
    explicit TRegistroQuery(TQuery& query) : m_query(query) {}
    [[nodiscard]] QVariant Valor(const QString& coluna) const override;
    [[nodiscard]] QVariant Anterior(const QString& coluna) const override;
    void Define(const QString& coluna, const QVariant& valor) override;
    [[nodiscard]] bool Novo() const override;

private:
    TQuery& m_query;
};

// What the rules take from the configuration, the company's parameters and
// the session.
struct TContextoCliente {
    // "METODO_C": the invoice is split by items and the sales region is
    // required.
    QString CalculoFaturamento;
    int TotalItensNota = 0;
    bool AprovacaoLimiteCredito = false;
    bool ObrigaInfAdicPreCadastro = false;
    bool ObrigaHorarioRecebimento = false;
    double PercentualMoraEmpresa = 0;
    int Empresa = 0;
    QString Usuario;
    // The point-of-sale rule: whether exporting to the point of sale may be
    // switched off; it tells the user itself why not.
    std::function<bool()> PermiteDesabilitarECF = [] { return true; };
};

// The defaults of a new customer: the entity's data, its billing address,
// the fixed values, the invoice split of the billing method, the company's
// daily interest, and the entity's taxpayer-registry flag (so that the
// first save keeps it).
void PreencheNovoCliente(TRegistro& cliente, const TRegistro& entidade, const TContextoCliente& contexto);

enum class TTipoMensagem { Aviso, Erro, Informacao, Simples };
struct TMensagemCliente {
    QString Texto;
    TTipoMensagem Tipo = TTipoMensagem::Aviso;
};
// The control the refused value is typed in.
enum class TCampoVerificado { Nenhum, TipoCadastro, ContaContabil, HorarioRecebimento };

struct TVerificacaoCliente {
    // Shown, and the post goes on.
    std::vector<TMensagemCliente> Avisos;
    // The post stops after this message; an empty text: the rule that
    // refused told the user itself.
    std::optional<TMensagemCliente> Recusa;
    TCampoVerificado Foco = TCampoVerificado::Nenhum;
};

// The checks before a customer row is written, in their order: the first
// refusal ends them. On the way they fill the keys behind the codes the
// user typed (client type, situation, cities, registration type, sector,
// ledger account, price table) and clear what the switches turned off.
[[nodiscard]] TVerificacaoCliente VerificaCliente(TRegistro& cliente, const TContextoCliente& contexto);

}  // namespace zelva
