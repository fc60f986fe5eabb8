/*
 * Runs ValidaCabecalhoNotaEntrada over a note header and a set of scripted facts, and compares the
 * refusal it returns, if there is one. The tests start from a header and facts that pass together
 * and change only what a case is about, so a refusal can be traced to that change. Because the
 * call stops at the first failing check, the table also fixes the order of the checks. The call
 * writes to the header too, so the later tests read its party codes and cost object afterwards. A
 * log kept by the facts shows which lookups were skipped.
 */
#include "purchasing/NotaEntradaValidacao.h"

#include <gtest/gtest.h>

#include <functional>

namespace zelva {
namespace {

// A key that agrees with the note below: SP (35), December 2026, the
// supplier 12.345.678/0001-95, model 55, series 1, number 7788.
const QString kChave = QStringLiteral("35261212345678000195550010000077881876543214");

// What the checks read, as each case sets it; by default a note that passes
// every check.
class Fatos final : public FatosNotaEntrada {
public:
    // Empty means no NF-e belongs to the note, and the renumbering checks (2.1 and 2.2) then have
    // nothing to refuse.
    std::optional<NotaTransmitida> nfe;
    // 0 is the answer for a CNPJ that names nobody. It is not an error: the header still passes
    // and takes 0 as its supplier code.
    double fornecedorDoCnpj = 0;
    double clienteDoCnpj = 0;
    bool validarEmissao = false;
    bool ordemDepois = false;
    std::vector<PedidoDevolvido> pedidos;
    bool unificado = false;
    ContaDoEmpenho conta;
    bool objetoDaConta = true;
    bool empenhoDaEmpresa = true;
    std::optional<std::pair<Categoria, Categoria>> categorias;
    bool chaveHabilitada = false;
    // Agrees with the first two digits of kChave, so turning the key checks on is not enough to
    // cause a refusal. Empty and 0 are different answers: no such state, and a state without a
    // code.
    std::optional<int> orgao = 35;
    QString cnpjEmpresa = QStringLiteral("11.222.333/0001-81");
    // Filled only by the supplier, customer, emission, account, category and state lookups. The
    // other overrides answer without a trace, so a missing entry proves nothing about them.
    QStringList lidos;  // what was asked, in order

    std::optional<NotaTransmitida> NotaComNfe(double) override { return nfe; }
    double FornecedorDoCnpj(const QString& cgc) override
    {
        lidos << QStringLiteral("fornecedor ") + cgc;
        return fornecedorDoCnpj;
    }
    double ClienteDoCnpj(const QString& cgc) override
    {
        lidos << QStringLiteral("cliente ") + cgc;
        return clienteDoCnpj;
    }
    bool ValidarEmissaoCompra() override
    {
        lidos << QStringLiteral("emissao");
        return validarEmissao;
    }
    // The arguments are ignored here and in most of the one-line answers below, so the cases show
    // how an answer is used, not which code or date was passed in.
    bool OrdemEmitidaDepois(double, TDateTime) override { return ordemDepois; }
    std::vector<PedidoDevolvido> PedidosDevolvidos(double) override { return pedidos; }
    bool PlanoContasUnificado() override { return unificado; }
    ContaDoEmpenho VerificaContaContabil(const std::optional<QString>&, const std::optional<double>& objeto) override
    {
        lidos << QStringLiteral("conta");
        ContaDoEmpenho c = conta;
        // The account's own cost object wins; without one, the object passed in is handed back.
        // With conta left empty and an object of 20, the answer carries 20, so this answer never
        // drops an object by itself.
        if (!c.objetoCusto)
            c.objetoCusto = objeto;
        return c;
    }
    bool ObjetoCustoDaConta(double, double) override { return objetoDaConta; }
    bool EmpenhoDaEmpresa(const QString&, int) override { return empenhoDaEmpresa; }
    std::optional<std::pair<Categoria, Categoria>> Categorias(double, double) override
    {
        lidos << QStringLiteral("categorias");
        return categorias;
    }
    bool ChaveAcessoHabilitada() override { return chaveHabilitada; }
    std::optional<int> CodigoOrgaoSefaz(const QString&) override
    {
        lidos << QStringLiteral("estado");
        return orgao;
    }
    QString CnpjEmpresa(int) override { return cnpjEmpresa; }
};

// Returned by value, so a case may spoil its copy freely. Number, series, supplier and emission
// month must stay in step with kChave, or the cases that turn the key checks on would fail for the
// wrong reason.
CabecalhoNotaEntrada notaBoa()
{
    CabecalhoNotaEntrada n;
    n.sequencial = 6001;
    n.modeloDocumento = QStringLiteral("55");
    n.numero = QStringLiteral("7788");
    n.especie = QStringLiteral("NFE");
    n.serie = QStringLiteral("1");
    n.empresa = 1;
    n.fornecedor = 1;
    n.cgcFornecedor = QStringLiteral("12.345.678/0001-95");
    // Emission on the 7th and entry on the 8th leave room on both sides: case 5 moves the entry to
    // the 6th, and case 6 bills an order on the 9th.
    n.emissao = EncodeDate(2026, 12, 7);
    n.entrada = EncodeDate(2026, 12, 8);
    n.chaveAcesso = kChave;
    n.ufClienteFornecedor = QStringLiteral("SP");
    n.categoria = 1;
    // Category cases change only categoria, so this 1 is the old category that their messages
    // quote.
    n.categoriaAnterior = 1;
    return n;
}

// Describes the stored note so that it differs from notaBoa in the number alone, 7787 against
// 7788; series, species, company and supplier are equal. A case that needs another difference adds
// it afterwards.
FatosNotaEntrada::NotaTransmitida transmitida(const char* situacao, int imprime = 0)
{
    // Designated initializers must follow the order in which the struct declares its members, so
    // reordering them there breaks this line.
    return {.numeroGravado = QStringLiteral("7787"),
            .fornecedorGravado = 1,
            .situacaoNfe = QString::fromLatin1(situacao),
            .serieNfe = QStringLiteral("1"),
            .especieNfe = QStringLiteral("NFE"),
            .empresaNfe = 1,
            .imprimeNotaDevolucao = imprime};
}

const char* const kDivergencia = "Divergencia entre Chave de Acesso e Informação Digitada na Nota: ";

// Every message of the checks, in their order, each case the first one
// to fail; "" when the header passes.
TEST(NotaEntradaValidacao, EachCheckRefusesWithItsMessageAndPlace)
{
    using C = CampoNotaEntrada;
    const struct {
        const char* caso;
        // Generic lambdas fit here because their auto& parameters are deduced from this signature.
        // A case names only the parameter it changes.
        std::function<void(CabecalhoNotaEntrada&, Fatos&)> prepara;
        // An empty text marks a case that must pass; the remaining columns are then not looked at.
        const char* mensagem;  // its beginning
        // In this table it is true for the refusals of check 9 and false for the refusals before
        // it.
        bool aviso;
        C campo;
    } casos[] = {
        {"a note that passes", [](auto&, auto&) {}, "", false, C::Nenhum},
        {"1 no document model", [](auto& n, auto&) { n.modeloDocumento.clear(); },
         "É necessário informar o Modelo do Documento na Aba Dados! ", false, C::ModeloDocumento},
        {"2.1 the number of an authorised NF-e", [](auto&, auto& f) { f.nfe = transmitida("A"); },
         "Esta nota já foi transmitida, impossível alterar sua numeração!", false, C::NumeroNota},
        {"2.1 another supplier: not the same NF-e",
         [](auto&, auto& f) {
             // The stored supplier 2 differs from the note's 1, so the changed number is not held
             // against this NF-e. The case above needs the note's own code 1 to be compared before
             // the CNPJ lookup replaces it with 0.
             f.nfe = transmitida("A");
             f.nfe->fornecedorGravado = 2;
         },
         "", false, C::Nenhum},
        {"2.1 an NF-e in another situation is renumbered freely", [](auto&, auto& f) { f.nfe = transmitida("D"); }, "",
         false, C::Nenhum},
        {"2.2 a category that prints return notes", [](auto&, auto& f) { f.nfe = transmitida("D", 1); },
         "Não é permitido alterar série, espécie ou numeração de notas quando Categoria Imprime Nota Devolução! Pois "
         "notas "
         "com esta opção são transmitidas!",
         false, C::NumeroNota},
        {"2.2 number and series at once, authorised, category prints",
         [](auto& n, auto& f) {
             // Number and series now both differ, and the expected text is that of 2.2 although
             // the situation is "A": 2.1 speaks only when the number changes alone. The next case
             // drops the printing category and passes.
             f.nfe = transmitida("A", 1);
             n.serie = QStringLiteral("2");
             f.chaveHabilitada = false;
         },
         "Não é permitido alterar série", false, C::NumeroNota},
        {"2.2 number and series at once, authorised, category does not print",
         [](auto& n, auto& f) {
             f.nfe = transmitida("A");
             n.serie = QStringLiteral("2");
         },
         "", false, C::Nenhum},
        {"4 an order issued after the note",
         [](auto& n, auto& f) {
             // The changed date, the setting and a later order are all set here. The next case
             // leaves out only the changed date and passes.
             n.emissaoAlterada = true;
             f.validarEmissao = true;
             f.ordemDepois = true;
         },
         "ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !", false, C::Nenhum},
        {"4 only when the emission date changed",
         [](auto&, auto& f) {
             f.validarEmissao = true;
             f.ordemDepois = true;
         },
         "", false, C::Nenhum},
        {"5 entry before emission", [](auto& n, auto&) { n.entrada = EncodeDate(2026, 12, 6); },
         "ATENÇÃO: A data emissão da nota não pode ser maior que a data entrada!", false, C::Nenhum},
        {"6 a returned order billed after the return's emission",
         [](auto&, auto& f) {
             // Billed on the 9th, two days after the emission of the 7th. The message shows the
             // date day first.
             f.pedidos = {{QStringLiteral("55012"), EncodeDate(2026, 12, 9)}};
         },
         "ATENÇÃO: A data emissão da nota de devolução não pode ser menor que a data faturamento do pedido devolvido! "
         "Pedido: 55012 Data Faturamento: 09/12/2026",
         false, C::Nenhum},
        {"7.2 a cost object the account does not list",
         [](auto& n, auto& f) {
             f.unificado = true;
             f.conta.possuiObjetoCusto = 2;
             // empenhoDaEmpresa keeps its true, so the refusal can come only from the cost object.
             f.objetoDaConta = false;
             n.empenho = QStringLiteral("2.1.01");
         },
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", false, C::Nenhum},
        {"7.4 a commitment of no ledger account of the company",
         [](auto& n, auto& f) {
             f.unificado = true;
             f.empenhoDaEmpresa = false;
             n.empenho = QStringLiteral("2.1.01");
         },
         "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário "
         "configurá-la no cadastro de Plano de Contas! ",
         false, C::Nenhum},
        {"7 no check without the unified chart",
         [](auto& n, auto& f) {
             // Both answers are negative and a commitment is present, yet nothing is refused,
             // because unificado stays false.
             f.empenhoDaEmpresa = false;
             f.objetoDaConta = false;
             n.empenho = QStringLiteral("2.1.01");
         },
         "", false, C::Nenhum},
        {"8.1 from a printing category to one that does not",
         [](auto& n, auto& f) {
             n.categoriaAlterada = true;
             n.categoria = 3;
             // The first of the pair is the new category and the second the old one; within each,
             // the first number is printing and the second fixed assets. Here the new 3 is {0, 0}
             // and the old 1 is {1, 0}, hence "1 que imprime" to "3 que não imprime".
             f.categorias = std::pair{FatosNotaEntrada::Categoria{0, 0}, FatosNotaEntrada::Categoria{1, 0}};
         },
         "Não é possível alterar a categoria 1 que imprime nota, para a 3 que não imprime!", false, C::Nenhum},
        {"8.1 to a printing category",
         [](auto& n, auto& f) {
             n.categoriaAlterada = true;
             n.categoria = 4;
             f.categorias = std::pair{FatosNotaEntrada::Categoria{1, 0}, FatosNotaEntrada::Categoria{0, 0}};
         },
         "Não é possível alterar a categoria 1 que não imprime nota, para a 4 que imprime!", false, C::Nenhum},
        {"8.2 from a category that makes fixed assets",
         [](auto& n, auto& f) {
             n.categoriaAlterada = true;
             n.categoria = 3;
             // Printing is 0 on both sides, so 8.1 has no difference to report and the asset flag
             // decides.
             f.categorias = std::pair{FatosNotaEntrada::Categoria{0, 0}, FatosNotaEntrada::Categoria{0, 1}};
         },
         "Não é possível alterar a categoria 1 que Gera Patrimonio/Bem, para a 3 que Não Gera Patrimonio/Bem!", false,
         C::Nenhum},
        {"8.2 to a category that makes fixed assets",
         [](auto& n, auto& f) {
             n.categoriaAlterada = true;
             n.categoria = 3;
             f.categorias = std::pair{FatosNotaEntrada::Categoria{0, 1}, FatosNotaEntrada::Categoria{0, 0}};
         },
         "Não é possível alterar a categoria 1 que Não Gera Patrimonio/Bem, para a 3 que Gera Patrimonio/Bem!", false,
         C::Nenhum},
        {"9.1 no key",
         [](auto& n, auto& f) {
             f.chaveHabilitada = true;
             n.chaveAcesso.clear();
         },
         "Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!", true, C::ChaveAcesso},
        {"9.2 a series of letters",
         [](auto& n, auto& f) {
             f.chaveHabilitada = true;
             n.serie = QStringLiteral("U");
         },
         "Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", true, C::Serie},
        {"9.3 a state not registered",
         [](auto&, auto& f) {
             f.chaveHabilitada = true;
             f.orgao.reset();
         },
         "Estado (SP) Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor Verifique o "
         "Cadastro!",
         true, C::Nenhum},
        {"9.3 a state without its authority's code",
         [](auto&, auto& f) {
             f.chaveHabilitada = true;
             // The state is found but has no code, which gets another message than the empty
             // answer of the case above.
             f.orgao = 0;
         },
         "É Necessário informar o Código do Orgão Sefaz para o Estado SP, Essa Código deve ser informado no Cadastro "
         "de "
         "estado!",
         true, C::Nenhum},
        {"9.4 the key of another number",
         [](auto& n, auto& f) {
             f.chaveHabilitada = true;
             // The key carries 000007788, so 7789 disagrees in its last digit.
             n.numero = QStringLiteral("7789");
         },
         kDivergencia, true, C::ChaveAcesso},
        {"9.4 a key that agrees", [](auto&, auto& f) { f.chaveHabilitada = true; }, "", false, C::Nenhum},
        {"9.4 the key of another issuer: neither the supplier nor the company",
         [](auto& n, auto& f) {
             f.chaveHabilitada = true;
             n.cgcFornecedor = QStringLiteral("98.765.432/0001-98");
         },
         kDivergencia, true, C::ChaveAcesso},
        {"9.4 the company's own key of a producer's entry",
         [](auto& n, auto& f) {
             f.chaveHabilitada = true;
             // The key's issuer is 12345678000195. It matches the company once the punctuation is
             // ignored, and that is enough although the supplier's document is another one.
             f.cnpjEmpresa = QStringLiteral("12.345.678/0001-95");
             n.cgcFornecedor = QStringLiteral("123.456.789-09");
         },
         "", false, C::Nenhum},
    };
    for (const auto& c : casos) {
        CabecalhoNotaEntrada nota = notaBoa();
        // A new note and new facts for each case, since both the preparation and the call change
        // them.
        Fatos fatos;
        c.prepara(nota, fatos);
        const auto recusa = ValidaCabecalhoNotaEntrada(nota, fatos);
        if (!*c.mensagem) {
            EXPECT_FALSE(recusa) << c.caso << ": " << (recusa ? recusa->mensagem.toStdString() : std::string());
            // A passing case has no refusal, so the comparisons below would read an empty
            // optional.
            continue;
        }
        // ASSERT leaves the whole test, not just this round: the lines below dereference recusa,
        // and the cases after a missing refusal do not run.
        ASSERT_TRUE(recusa) << c.caso;
        // Only the beginning is compared, so kDivergencia can serve several cases whatever text
        // follows it.
        EXPECT_TRUE(recusa->mensagem.startsWith(QString::fromUtf8(c.mensagem)))
            << c.caso << ": " << recusa->mensagem.toStdString();
        EXPECT_EQ(recusa->aviso, c.aviso) << c.caso;
        EXPECT_EQ(recusa->campo, c.campo) << c.caso;
        // The data tab is asked for by the document model and by warnings that name a field. Thus
        // 9.2 (Serie, warning) gives true, 2.1 (NumeroNota, no warning) false, and 9.3 (warning,
        // no field) false.
        EXPECT_EQ(recusa->abaDados, c.campo == C::ModeloDocumento || (c.aviso && c.campo != C::Nenhum)) << c.caso;
    }
}

// Fixed fault: only the first returned order was compared with the
// return's emission; a later one billed after it went through.
TEST(NotaEntradaValidacao, EveryReturnedOrderIsCompared)
{
    CabecalhoNotaEntrada nota = notaBoa();
    Fatos fatos;
    // Against an emission on the 7th, the order of the 1st and the one of the same day pass; only
    // the third, billed on the 10th, is refused. It stands last so that the whole list has to be
    // walked.
    fatos.pedidos = {{QStringLiteral("55010"), EncodeDate(2026, 12, 1)},
                     {QStringLiteral("55011"), EncodeDate(2026, 12, 7)},
                     {QStringLiteral("55013"), EncodeDate(2026, 12, 10)}};
    const auto recusa = ValidaCabecalhoNotaEntrada(nota, fatos);
    ASSERT_TRUE(recusa);
    EXPECT_TRUE(recusa->mensagem.endsWith(QStringLiteral("Pedido: 55013 Data Faturamento: 10/12/2026")))
        << recusa->mensagem.toStdString();
}

// The codes follow the CNPJs: an unknown supplier's is 0; a customer's is
// read only when the note has a customer's CNPJ.
TEST(NotaEntradaValidacao, TheSuppliersAndCustomersCodesFollowTheirCnpj)
{
    CabecalhoNotaEntrada nota = notaBoa();
    Fatos fatos;
    ASSERT_FALSE(ValidaCabecalhoNotaEntrada(nota, fatos));
    // notaBoa had 1 here, so the 0 shows that the call wrote the looked-up code into the caller's
    // header.
    EXPECT_EQ(nota.fornecedor, 0);
    EXPECT_FALSE(nota.cliente);
    // The filter looks for the prefix that ClienteDoCnpj logs, so an empty result means the lookup
    // was not made at all.
    EXPECT_EQ(fatos.lidos.filter(QStringLiteral("cliente")), QStringList());

    nota = notaBoa();
    nota.cgcFornecedor.clear();
    nota.cgcCliente = QStringLiteral("07.526.557/0001-00");
    fatos.clienteDoCnpj = 801;
    ASSERT_FALSE(ValidaCabecalhoNotaEntrada(nota, fatos));
    EXPECT_EQ(nota.fornecedor, 1) << "no CNPJ, the code as it was";
    EXPECT_EQ(nota.cliente, 801);
}

// With the unified chart the account decides the cost object: one that
// takes no cost centre clears it.
TEST(NotaEntradaValidacao, AnAccountWithoutCostCentresClearsTheCostObject)
{
    CabecalhoNotaEntrada nota = notaBoa();
    nota.objetoCusto = 20;
    Fatos fatos;
    fatos.unificado = true;
    ASSERT_FALSE(ValidaCabecalhoNotaEntrada(nota, fatos));
    EXPECT_FALSE(nota.objetoCusto);

    nota = notaBoa();
    nota.objetoCusto = 20;
    // The one fact that changes from the first half, as unificado is still true; it alone decides
    // whether the 20 survives.
    fatos.conta.possuiCentroCusto = 1;
    ASSERT_FALSE(ValidaCabecalhoNotaEntrada(nota, fatos));
    EXPECT_EQ(nota.objetoCusto, 20);
}

// The category is compared only when it changed; the key, series and
// state only while the key's edit is enabled.
TEST(NotaEntradaValidacao, ChecksThatRunOnlyWhenTheirInputIsThere)
{
    CabecalhoNotaEntrada nota = notaBoa();
    // With the key's edit enabled, this series and the empty key would each be refused by check 9.
    nota.serie = QStringLiteral("U");
    nota.chaveAcesso.clear();
    Fatos fatos;
    // Both flags differ between the categories, which check 8 would refuse if categoriaAlterada
    // were set.
    fatos.categorias = std::pair{FatosNotaEntrada::Categoria{1, 1}, FatosNotaEntrada::Categoria{0, 0}};
    ASSERT_FALSE(ValidaCabecalhoNotaEntrada(nota, fatos));
    // A passing header alone would not show that the lookups were skipped; the log does. The
    // emission setting is not asked for because the date did not change, nor the account because
    // the chart is not unified.
    EXPECT_FALSE(fatos.lidos.contains(QStringLiteral("categorias")));
    EXPECT_FALSE(fatos.lidos.contains(QStringLiteral("estado")));
    EXPECT_FALSE(fatos.lidos.contains(QStringLiteral("emissao")));
    EXPECT_FALSE(fatos.lidos.contains(QStringLiteral("conta")));
}

}  // namespace
}  // namespace zelva
