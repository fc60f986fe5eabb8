#include "entities/roles/U_Entidade2_Papeis.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "entities/roles/U_Entidade2_Pecuarista.h"
#include "entities/roles/U_Entidade2_Funcionario.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "entities/roles/U_Entidade2_Terceiro.h"
#include "entities/roles/U_Entidade2_Transportadora.h"
#include "frame/DatabaseRoutines.h"
#include "platform/database/Database.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// A column of a role row and the value it takes.
struct Coluna {
    QString nome;
    QVariant valor;
};

void liga(TQuery& q, const std::vector<Coluna>& colunas)
{
    for (const Coluna& c : colunas) {
        TParam& p = q.ParamByName(c.nome);
        if (c.valor.isNull() || !c.valor.isValid())
            p.SetNull();
        else if (c.valor.typeId() == QMetaType::Double)
            p.SetAsFloat(c.valor.toDouble());
        else
            p.SetValue(c.valor);
    }
}

// Brings the role row of the entity (the rows the condition picks) up to
// the given columns, or inserts it with them and the insert-only ones when
// the entity has none.
void gravaLinha(const QString& tabela, const QString& condicao, double idEntidade, const std::vector<Coluna>& comuns,
                const std::vector<Coluna>& soNaInclusao)
{
    TQuery existe(QStringLiteral("Data_Base"));
    existe.SQL.Add(QStringLiteral("SELECT COUNT(*) QTDE FROM ") + tabela + QStringLiteral(" WHERE ") + condicao);
    existe.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    existe.Open();
    TQuery grava(QStringLiteral("Data_Base"));
    if (existe.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0) {
        // A role that keeps none of the entity's data has nothing to bring
        // up to date.
        if (comuns.empty())
            return;
        QStringList atribuicoes;
        for (const Coluna& c : comuns)
            atribuicoes << c.nome + QStringLiteral(" = :") + c.nome;
        grava.SQL.Add(QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") + atribuicoes.join(QStringLiteral(", ")));
        grava.SQL.Add(QStringLiteral(" WHERE ") + condicao);
        liga(grava, comuns);
    } else {
        std::vector<Coluna> todas = comuns;
        todas.insert(todas.end(), soNaInclusao.begin(), soNaInclusao.end());
        QStringList nomes;
        QStringList valores;
        for (const Coluna& c : todas) {
            nomes << c.nome;
            valores << u':' + c.nome;
        }
        grava.SQL.Add(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") + nomes.join(QStringLiteral(", ")) + u')');
        grava.SQL.Add(QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + u')');
        liga(grava, todas);
    }
    grava.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade);
    grava.ExecSQL();
}

TF_Entidade2_Detalhe::TEntidade dadosEntidade(TF_Entidade2_Detalhe& detalhe)
{
    TF_Entidade2_Detalhe::TEntidade e;
    detalhe.PegaDadosEntidade(e);
    return e;
}

QVariant hoje() { return QVariant(double(qint64(PegaDataServidor()))); }

}  // namespace

// the roles

TF_Entidade2_AssessorPecuario::TF_Entidade2_AssessorPecuario(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Assessor, "F_Entidade2_AssessorPecuario", QStringLiteral("Assessor Pecuário"), parent)
{
}

void TF_Entidade2_AssessorPecuario::gravaLinhaPapel()
{
    const double id = idEntidade();
    gravaLinha(QStringLiteral("ZELVA_PEC.ASSESSOR_PECUARIO"), QStringLiteral("ID_ENTIDADE = :ID_ENTIDADE"), id, {},
               {{QStringLiteral("ID_ASSESSOR_PECUARIO"), PegaProximoSequencial(QStringLiteral("ZELVA_PEC.SQ_ASSESSOR_PECUARIO"))},
                {QStringLiteral("ID_ENTIDADE"), id}});
}

TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Cooperado, "F_Entidade2_Cooperado", QStringLiteral("Cooperado"), parent)
{
}

void TF_Entidade2_Cooperado::gravaLinhaPapel()
{
    const auto e = dadosEntidade(Detalhe);
    gravaLinha(QStringLiteral("ZELVA_COOP.COOPERADO"), QStringLiteral("ID_ENTIDADE = :ID_ENTIDADE"), e.ID, {},
               {{QStringLiteral("ID_COOPERADO"), PegaProximoSequencial(QStringLiteral("ZELVA_COOP.SQ_COOPERADO"))},
                {QStringLiteral("ID_ENTIDADE"), double(e.ID)},
                {QStringLiteral("MATRICULA"), QString::number(e.CodigoEntidade)},
                {QStringLiteral("DATA_ADMISSAO"), hoje()}});
}

std::unique_ptr<TForm> CriaFormularioPapel(TPapel papel)
{
    switch (papel) {
    case TPapel::Cliente: return std::make_unique<TF_Entidade2_Cliente>();
    case TPapel::Representante: return std::make_unique<TF_Entidade2_Representante>();
    case TPapel::Fornecedor: return std::make_unique<TF_Entidade2_Fornecedor>();
    case TPapel::Transportadora: return std::make_unique<TF_Entidade2_Transportadora>();
    case TPapel::Pecuarista: return std::make_unique<TF_Entidade2_Pecuarista>();
    case TPapel::Assessor: return std::make_unique<TF_Entidade2_AssessorPecuario>();
    case TPapel::Funcionario: return std::make_unique<TF_Entidade2_Funcionario>();
    case TPapel::Cooperado: return std::make_unique<TF_Entidade2_Cooperado>();
    case TPapel::Terceiro: return std::make_unique<TF_Entidade2_Terceiro>();
    }
    throw Exception(QStringLiteral("Tipo de entidade desconhecido."));
}

}  // namespace zelva

#define ZELVA_PAPEL(Classe, Legenda)                                                                                \
    ZELVA_SCREEN(Classe, {.caption = Legenda, .openedBy = "o botão \"&Detalhe\" dos tipos do detalhe da entidade"}, \
                 [] { return zelva::NoDetalheDaEntidade<zelva::Classe>(); })
ZELVA_PAPEL(TF_Entidade2_AssessorPecuario, "Assessor Pecuário")
ZELVA_PAPEL(TF_Entidade2_Cooperado, "Cooperado")
