/*
 * Runs the customer rules on records held in memory. One test has PreencheNovoCliente fill a blank
 * customer from an entity; the others hand a customer to VerificaCliente and read both the verdict
 * it returns and the columns it left in the record. Registro keeps those columns, and the fixture
 * supplies ledger accounts and the context with company, user and item limit. In the table of
 * checks every case gets a new record built by valido(), while the context is shared by all the
 * cases, so the fields that vary are written again on each turn.
 */
#include "entities/customer/ValidacaoCliente.h"

#include <map>

#include "entities/EntidadeFixture.h"
#include "entities/customer/ClienteRegras.h"

namespace zelva::test {
namespace {

// A customer record of the test's own: its values, and those it was read
// with.
class Registro : public TRegistro {
public:
    // The earlier values are copied from m_valores and not from the parameter, which has already
    // been moved from and can no longer be relied on to hold the columns.
    explicit Registro(std::map<QString, QVariant> valores = {}, bool novo = false)
        : m_valores(std::move(valores)), m_anteriores(m_valores), m_novo(novo)
    {
    }
    QVariant Valor(const QString& coluna) const override
    {
        // Uses find because operator[] would insert the column and cannot be called on a const
        // map. A column that was never set reads as an invalid QVariant, which the isValid()
        // checks below depend on.
        const auto i = m_valores.find(coluna);
        return i == m_valores.end() ? QVariant() : i->second;
    }
    QVariant Anterior(const QString& coluna) const override
    {
        // Looks in the copy taken at construction, which Define leaves alone. A record built with
        // CONTA "1.1.8" and then given "1.1.9" answers "1.1.9" from Valor and still "1.1.8" here.
        const auto i = m_anteriores.find(coluna);
        return i == m_anteriores.end() ? QVariant() : i->second;
    }
    // Adds the column when it is absent. Storing an invalid QVariant keeps the key in the map, yet
    // Valor then answers the same as for a column never set.
    void Define(const QString& coluna, const QVariant& valor) override { m_valores[coluna] = valor; }
    bool Novo() const override { return m_novo; }

private:
    // Must stay declared before m_anteriores: members are initialised in declaration order, and
    // the copy needs this map already filled.
    std::map<QString, QVariant> m_valores;
    std::map<QString, QVariant> m_anteriores;
    bool m_novo;
};

// A record that passes every check: a situation and nothing switched on.
std::map<QString, QVariant> valido(std::map<QString, QVariant> extra = {})
{
    // The two CEPs serve the city cases of the table: 13010-111 is expected to give city code 1
    // and 99999-999, unknown, to give 0. The situation has to be there because a record without
    // one is refused.
    std::map<QString, QVariant> r{{QStringLiteral("CODIGO_SITUACAO"), 1}, {QStringLiteral("QUEBRA_NOTA_ITENS"), 0},
                                  {QStringLiteral("CEP"), QStringLiteral("13010-111")},
                                  {QStringLiteral("CEP_COBRANCA"), QStringLiteral("99999-999")}};
    // Assigns instead of inserting, so a case's value replaces the base one. With insert,
    // CODIGO_SITUACAO would stay 1 in the case that asks for 9, and the "no situation" case could
    // not blank it.
    for (auto& [k, v] : extra)
        r[k] = v;
    return r;
}

class ValidacaoCliente : public EntidadeTeste {
protected:
    ValidacaoCliente()
        : EntidadeTeste(QStringLiteral(
              "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
              "  VALUES (9001, 1, '1.1.9', 'Clientes', 1);"
              "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
              "  VALUES (9002, 1, '1.1.9.01', 'Clientes no país', 1);"
              "INSERT INTO ZELVA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO, ATIVA)"
              "  VALUES (9003, 1, '1.1.8', 'Clientes antigos', 0);"))
    {
        // The same company as in the inserted accounts, which carry CODIGO_EMPRESA 1.
        contexto.Empresa = 1;
        contexto.Usuario = QStringLiteral("DEMO");
        // The most items per invoice. The table tests both sides of it: 30 passes and stays in the
        // record, 31 is refused, is set back to 0, and the message quotes the 30. Changing this
        // number means changing those cases and that text.
        contexto.TotalItensNota = 30;
    }
    TContextoCliente contexto;
};

TEST_F(ValidacaoCliente, ANewCustomerStartsFromTheEntityAndTheDefaults)
{
    // The entity has its own column names, and the assertions follow the values to the customer's:
    // CPF_CNPJ arrives in CNPJ_COBRANCA and CEP in CEP_COBRANCA.
    const Registro entidade({{QStringLiteral("ID_ENTIDADE"), 77}, {QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("J")},
                             {QStringLiteral("NOME"), QStringLiteral("Laticínios Serra Verde Ltda")},
                             {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.444.777/0001-61")},
                             {QStringLiteral("CEP"), QStringLiteral("13010-111")}, {QStringLiteral("UF"), QStringLiteral("SP")},
                             {QStringLiteral("IGNORAR_CONSULTA_SEFAZ"), 1}});
    for (const bool metodoC : {false, true}) {
        // Created inside the loop so that nothing filled in for METODO_A can satisfy the checks
        // for METODO_C. The flag makes Novo() answer true, and the empty map means that what is
        // read below was put there by the call.
        Registro cliente({}, true);
        contexto.CalculoFaturamento = metodoC ? QStringLiteral("METODO_C") : QStringLiteral("METODO_A");
        contexto.PercentualMoraEmpresa = 0.033;
        PreencheNovoCliente(cliente, entidade, contexto);
        // The only expectation that differs between the two turns: METODO_C switches the split on,
        // METODO_A leaves it at 0.
        EXPECT_EQ(cliente.Valor(QStringLiteral("QUEBRA_NOTA_ITENS")).toInt(), metodoC ? 1 : 0);
        EXPECT_EQ(cliente.Valor(QStringLiteral("ORIGEM")).toString(), QStringLiteral("C"));
        EXPECT_EQ(cliente.Valor(QStringLiteral("ESPECIE_PAGAMENTO")).toString(), QStringLiteral("CO"));
        EXPECT_EQ(cliente.Valor(QStringLiteral("TIPO_TROCA")).toString(), QStringLiteral("CH"));
        EXPECT_EQ(cliente.Valor(QStringLiteral("CNPJ_COBRANCA")).toString(), QStringLiteral("11.444.777/0001-61"));
        EXPECT_EQ(cliente.Valor(QStringLiteral("CEP_COBRANCA")).toString(), QStringLiteral("13010-111"));
        // The entity does have a UF, "SP", so an invalid value here shows that it was not copied.
        // Testing isValid() rather than an empty text also tells an unset column from one set to
        // "".
        EXPECT_FALSE(cliente.Valor(QStringLiteral("UF_COBRANCA")).isValid()) << "the billing CEP look-up fills it";
        EXPECT_FALSE(cliente.Valor(QStringLiteral("FAX_COBRANCA")).isValid());
        // Compared exactly, without a tolerance, so the company's rate has to reach the customer
        // with no arithmetic on the way.
        EXPECT_EQ(cliente.Valor(QStringLiteral("PERCENTUAL_MORA_DIARIA")).toDouble(), 0.033);
        EXPECT_EQ(cliente.Valor(QStringLiteral("IGNORAR_CONSULTA_SEFAZ")).toInt(), 1) << "kept by the first save";
        // Compared as text with 15 decimals, so a difference beyond the fifteenth decimal does not
        // matter, whereas a value rounded to fewer places, such as 0.3333, fails.
        for (const char* dia : {"COMPRA_SEG_HORARIO", "COMPRA_SAB_HORARIO"})
            EXPECT_EQ(QString::number(cliente.Valor(QString::fromLatin1(dia)).toDouble(), 'f', 15),
                      QStringLiteral("0.333333333333333"));
    }
}

// The checks before post, one case each: whether the record is refused,
// with which message, and what the checks left in it.
TEST_F(ValidacaoCliente, TheChecksBeforePost)
{
    // One row per case. The refusal and the column are checked independently, so a row may have
    // both: "one item more" expects a message and also a 0 left in TOTAL_ITENS_QUEBRA. Only the
    // ledger accounts are inserted by this fixture; expected keys such as 3 for situation 9 rest
    // on the data of the test database.
    const struct {
        const char* caso;
        std::map<QString, QVariant> extra;
        const char* recusa;  // nullptr: passes
        const char* coluna;  // the column checked after
        // An invalid value next to a column name means that the column must end up empty. When
        // coluna is nullptr this field is not looked at.
        QVariant esperado;
        // The defaults let most rows stop at esperado. The initialisers are positional, so the
        // credit approval row has to write false for metodoC before it can reach the next flag.
        bool metodoC = false;
        bool aprovacaoCredito = false;
    } casos[] = {
        {"method C without a region", {}, "É necessário incluir a região de venda", nullptr, {}, true},
        {"method C with a region", {{QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), 1}}, nullptr, nullptr, {}, true},
        {"items per invoice equal to the most", {{QStringLiteral("QUEBRA_NOTA_ITENS"), 1}, {QStringLiteral("TOTAL_ITENS_QUEBRA"), 30}},
         nullptr, "TOTAL_ITENS_QUEBRA", 30},
        {"one item more", {{QStringLiteral("QUEBRA_NOTA_ITENS"), 1}, {QStringLiteral("TOTAL_ITENS_QUEBRA"), 31}},
         "O total de itens para quebra da Nota Fiscal não pode ultrapassar 30!", "TOTAL_ITENS_QUEBRA", 0},
        {"items without the split", {{QStringLiteral("TOTAL_ITENS_QUEBRA"), 12}}, nullptr, "TOTAL_ITENS_QUEBRA", 0},
        {"no situation", {{QStringLiteral("CODIGO_SITUACAO"), QVariant()}},
         "Atenção! Informe o campo Situação na aba Dados Pessoais.", nullptr, {}},
        {"situation key from its code", {{QStringLiteral("CODIGO_SITUACAO"), 9}}, nullptr, "SEQUENCIAL_SITUACAO_CLIENTE", 3},
        {"city keys from the CEPs", {}, nullptr, "CODIGO_CIDADE", 1},
        {"unknown billing CEP gives 0", {}, nullptr, "CODIGO_CIDADE_COBRANCA", 0},
        {"unknown registration type", {{QStringLiteral("CODIGO_TIPO_CADASTRO"), 77}}, "Tipo Cadastro não encontrado!", nullptr, {}},
        {"type released to the user", {{QStringLiteral("CODIGO_TIPO_CADASTRO"), 2}}, nullptr, "ID_TIPO_CADASTRO", 2},
        {"type not released: the old one stays",
         {{QStringLiteral("CODIGO_TIPO_CADASTRO"), 3}, {QStringLiteral("ID_TIPO_CADASTRO"), 1}}, nullptr, "ID_TIPO_CADASTRO", 1},
        {"empty type clears it", {{QStringLiteral("ID_TIPO_CADASTRO"), 1}}, nullptr, "ID_TIPO_CADASTRO", QVariant()},
        {"empty type under credit approval", {}, "Preencher o campo Tipo Cadastro !", nullptr, {}, false, true},
        {"inactive delivery window", {{QStringLiteral("ID_JANELA_ENTREGA"), 2}},
         "Atenção! A Janela de Entrega 2 - Noturna (22:00 às 05:00) não está ativa.", nullptr, {}},
        {"unknown delivery window", {{QStringLiteral("ID_JANELA_ENTREGA"), 99}},
         "Atenção! A Janela de Entrega informada não existe no cadastro.", nullptr, {}},
        {"unknown ledger account", {{QStringLiteral("CONTA"), QStringLiteral("9.9.9")}}, "Conta Contábil não cadastrada!", nullptr, {}},
        {"inactive ledger account", {{QStringLiteral("CONTA"), QStringLiteral("1.1.8")}},
         "Conta Contábil informada está desativada!", nullptr, {}},
        {"account with children", {{QStringLiteral("CONTA"), QStringLiteral("1.1.9")}}, "A conta contábil não é do último nível !",
         nullptr, {}},
        {"leaf account", {{QStringLiteral("CONTA"), QStringLiteral("1.1.9.01")}}, nullptr, "CODIGO_CONTA_CONTABIL", 9002},
        {"no account clears its key", {{QStringLiteral("CODIGO_CONTA_CONTABIL"), 9002}}, nullptr, "CODIGO_CONTA_CONTABIL", QVariant()},
        {"table number without a price table", {{QStringLiteral("NUMERO_TABELA"), 404}}, nullptr, "SEQUENCIAL_TABELA_PRECO", QVariant()},
        {"freight charged on modality 0", {{QStringLiteral("COBRAR_FRETE_VENDA"), 1}, {QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("0")}},
         nullptr, nullptr, {}},
        {"freight charged on modality 3", {{QStringLiteral("COBRAR_FRETE_VENDA"), 1}, {QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("3")}},
         nullptr, nullptr, {}},
        {"freight charged on modality 1", {{QStringLiteral("COBRAR_FRETE_VENDA"), 1}, {QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("1")}},
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.", nullptr, {}},
        {"freight charged on modality 9", {{QStringLiteral("COBRAR_FRETE_VENDA"), 1}, {QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("9")}},
         "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.", nullptr, {}},
        {"modality 9 without freight", {{QStringLiteral("CODIGO_MODALIDADE_FRETE"), QStringLiteral("9")}}, nullptr, nullptr, {}},
        {"expedition file without a layout", {{QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"), 1}},
         "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário informar o Layout! Por favor, "
         "verifique os campos na aba Preferências!",
         nullptr, {}},
        {"fixed days off clears them", {{QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), QStringLiteral("5;15")},
                                        {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")}},
         nullptr, "DIAS_VENCIMENTO_PERMITIDOS", QVariant()},
        {"days of the month without days", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")}},
         "É Necessário informar os dias de vencimento!", nullptr, {}},
        {"days of the week without days", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("S")}},
         "É Necessário informar os dias da semana para o vencimento!", nullptr, {}},
        {"days of the month from 1 to 31", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")},
                                            {QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), QStringLiteral("1,15,31")}},
         nullptr, "DIAS_VENCIMENTO_PERMITIDOS", QStringLiteral("1,15,31")},
        {"day 32", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")},
                    {QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), QStringLiteral("5,32")}},
         "Atenção! O dia de vencimento \"32\" não é válido: informe valores entre 1 e 31, separados por vírgula.", nullptr, {}},
        {"day 0", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")},
                   {QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), QStringLiteral("0,10")}},
         "Atenção! O dia de vencimento \"0\" não é válido: informe valores entre 1 e 31, separados por vírgula.", nullptr, {}},
        {"an empty day between commas", {{QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"), 1}, {QStringLiteral("TIPO_DIAS_PERMITIDOS"), QStringLiteral("M")},
                                         {QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), QStringLiteral("5,,10")}},
         "Atenção! O dia de vencimento \"\" não é válido: informe valores entre 1 e 31, separados por vírgula.", nullptr, {}},
    };
    for (const auto& c : casos) {
        // Adds the case's name to each failure reported in this turn; without it a failure would
        // give only a line shared by the whole table.
        SCOPED_TRACE(c.caso);
        // Both fields are written on every turn because the context outlives the case. If METODO_C
        // remained from the first two rows, later ones without SEQUENCIAL_REGIAO_VENDA would be
        // refused for the missing region.
        contexto.CalculoFaturamento = c.metodoC ? QStringLiteral("METODO_C") : QString();
        contexto.AprovacaoLimiteCredito = c.aprovacaoCredito;
        Registro cliente(valido(c.extra));
        // The call also writes to the record, filling in keys and clearing columns, so cliente is
        // not const and is read again below.
        const TVerificacaoCliente v = VerificaCliente(cliente, contexto);
        if (c.recusa) {
            // ASSERT and not EXPECT, since the next line dereferences the optional. A failure here
            // ends the whole test, and the remaining cases do not run.
            ASSERT_TRUE(v.Recusa.has_value());
            EXPECT_EQ(v.Recusa->Texto, QString::fromUtf8(c.recusa));
        } else {
            EXPECT_FALSE(v.Recusa.has_value()) << (v.Recusa ? v.Recusa->Texto.toStdString() : std::string());
        }
        // Runs for refused records too, because the checks can change a column before or while
        // refusing.
        if (c.coluna) {
            const QVariant obtido = cliente.Valor(QString::fromLatin1(c.coluna));
            // Compared as text, so the integer type a key was stored with does not matter. An
            // expected 0 still demands a real "0": an empty column gives "" and fails.
            if (c.esperado.isValid())
                EXPECT_EQ(obtido.toString(), c.esperado.toString());
            else
                EXPECT_TRUE(obtido.isNull() || !obtido.isValid()) << obtido.toString().toStdString();
        }
    }
}

// A type the user may not set is told, and the post goes on.
TEST_F(ValidacaoCliente, ATypeNotReleasedToTheUserIsOnlyAWarning)
{
    // The record holds type 1 and asks for code 3, the same values as the "type not released" row
    // above, which checks that there is no refusal and that ID_TIPO_CADASTRO stays 1. This test
    // adds the warning itself.
    Registro cliente(valido({{QStringLiteral("CODIGO_TIPO_CADASTRO"), 3}, {QStringLiteral("ID_TIPO_CADASTRO"), 1}}));
    const TVerificacaoCliente v = VerificaCliente(cliente, contexto);
    // Has to stop the test when the list is empty, as front() on an empty container is undefined.
    // It also fails if a second warning turns up.
    ASSERT_EQ(v.Avisos.size(), 1u);
    EXPECT_EQ(v.Avisos.front().Texto, QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"));
}

}  // namespace
}  // namespace zelva::test
