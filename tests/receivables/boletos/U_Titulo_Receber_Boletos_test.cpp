#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include "boletos/engine/DemonstracaoBoleto.h"
#include "frame/NotificationRules.h"
#include "frame/U_Notify.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/shell/FileOpener.h"
#include "platform/shell/FilePrinter.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "receivables/ReceberFixture.h"
#include <QLabel>
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "boletos/registration/PlugBoletoFalso.h"
#include "support/EnvScope.h"

namespace zelva::test {
namespace {

const QString kDialogo = QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto");

// The settings that send the PlugBoleto covenant to the fake service, with
// no wait for its PDF, for as long as they live.
std::vector<std::unique_ptr<EnvScope>> ambientePlugBoleto(PlugBoletoFalso& servico)
{
    std::vector<std::unique_ptr<EnvScope>> ambiente;
    for (const auto& [chave, valor] : std::initializer_list<std::pair<const char*, QString>>{
             {"ZELVA_PLUGBOLETO_API_HOMOLOGACAO", servico.servidor.url(QString())},
             {"ZELVA_PLUGBOLETO_IMPRESSAO_HOMOLOGACAO", servico.servidor.url(QStringLiteral("/download"))},
             {"ZELVA_PLUGBOLETO_CNPJ_SH", QStringLiteral("12.345.678/0001-95")},
             {"ZELVA_PLUGBOLETO_TOKEN_SH", QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f0")},
             {"ZELVA_PLUGBOLETO_ESPERA_PDF", QStringLiteral("0")},
             {"ZELVA_PLUGBOLETO_INTERVALO_PDF", QStringLiteral("0")}})
        ambiente.push_back(std::make_unique<EnvScope>(chave, valor.toUtf8()));
    return ambiente;
}

class BoletosReceber : public Receber {
protected:
    BoletosReceber()
        : pastaPdf("ZELVA_BOLETOS_PASTA_PDF", QDir(pasta.path()).filePath(QStringLiteral("boletos")).toUtf8())
    {
    }
    void SetUp() override
    {
        Receber::SetUp();
        // The demo's boletos are made on its day, at the server as at the
        // workstation (the estacao member).
        sessao->state().clock = [] { return EncodeDate(2026, 12, 17) + 0.4; };
        F_Titulo_Receber_Novo = lista.get();
    }
    void TearDown() override
    {
        F_Titulo_Receber_Novo = nullptr;
        Receber::TearDown();
    }
    void todos()
    {
        lista->CheckBox1->setChecked(true);
        lista->CheckBox2->setChecked(true);
        lista->CheckBox3->setChecked(true);
        lista->B_PesquisaClick();
    }
    void marca(int chave)
    {
        ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {chave})) << chave;
        lista->MarcaLinha(titulos().RecNo() - 1);
    }
    // The digitable line the engine (and "zelva-host boleto") gives for the
    // title's bank, due date, value, nosso número and account.
    QString linhaEsperada(const char* banco, TDateTime vencimento, const char* valor, int titulo, const char* agencia,
                          const char* conta, const char* carteira)
    {
        boletos::DadosDemonstracao d = boletos::LerDadosDemonstracao(
            {QString::fromLatin1(banco), DateToStr(vencimento), QString::fromLatin1(valor),
             value(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                       .arg(titulo)),
             QString::fromLatin1(agencia), QString::fromLatin1(conta), QString::fromLatin1(carteira)});
        for (const QString& linha : boletos::DemonstracaoBoleto(d))
            if (linha.startsWith(QStringLiteral("Linha digitável: ")))
                return linha.mid(17);
        return QString();
    }
    QString boletos(int titulo)
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                         .arg(titulo));
    }

    QTemporaryDir pasta;
    EnvScope pastaPdf;
    WorkstationClockScope estacao{EncodeDate(2026, 12, 17) + 0.4};
    RecordingFileOpener abertos;
    FileOpenerScope escopoAbertos{abertos};
    RecordingFilePrinter impressos;
    FilePrinterScope escopoImpressos{impressos};
};

// Two marked titles without boleto and one with: the batch shows the
// dialog for the first, makes the second with its answers, then the list
// shows the dialog for the title that had a boleto. Each line stored is the
// engine's for the title's data. A marked title with a boleto of a kind of
// charge other than "CO" gets its problem and shows "Não".
TEST_F(BoletosReceber, BatchOfMarkedTitles)
{
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER,"
                       " NOME_ARQUIVO, ORIGEM) VALUES (8299, 8204, 'b.pdf', 'A');\nCOMMIT;"));
    todos();
    for (int t : {8201, 8202, 8203, 8204})
        marca(t);
    const auto responde = [](const QString& justificativa, bool imprime) {
        return [justificativa, imprime](QDialog& form) {
            auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(form);
            d.mmJustificativa->setPlainText(justificativa);
            if (imprime)
                d.ExecutaImprimeFilho(d.B_Imprime);
            else
                d.ExecutaVisualizaFilho(d.B_Visualiza);
            return mrOk;
        };
    };
    responder.expectMessage(QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"), mrYes)
        .expectForm(kDialogo, responde(QStringLiteral("Segunda via pedida"), true))
        .expectForm(kDialogo, responde(QStringLiteral("Reimpressão pedida"), false));
    lista->b_BoletoClick();

    EXPECT_EQ(boletos(8201), QStringLiteral("1"));
    EXPECT_EQ(boletos(8202), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8201")),
              linhaEsperada("237", EncodeDate(2027, 1, 18), "1234,50", 8201, "1234", "0082011", "09"));
    EXPECT_EQ(value(QStringLiteral("SELECT LINHA_DIGITAVEL_BOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8202")),
              linhaEsperada("341", EncodeDate(2027, 1, 19), "2890,00", 8202, "0911", "82021", "109"));
    EXPECT_EQ(value(QStringLiteral("SELECT JUSTIFICATIVA FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 8202")),
              QStringLiteral("Segunda via pedida"));
    EXPECT_EQ(boletos(8203), QStringLiteral("2")) << "the dialog of the title with a boleto made it again";
    EXPECT_EQ(value(QStringLiteral("SELECT MENSAGEM FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 8204")),
              QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
    ASSERT_TRUE(titulos().Locate(QStringLiteral("CHAVE"), {8204}));
    EXPECT_EQ(campo("GERADO").AsString(), QStringLiteral("Não"));
    EXPECT_EQ(campo("CHECK").AsInteger(), 0) << "the list was read again";
    EXPECT_FALSE(editor().ImpressaoBoletoPelaTelaTituloReceber);
}

// A marked title whose account has no homologation for boletos gets no
// boleto and says why: its problem is told, and the divergence report,
// which would be empty, is not shown.
TEST_F(BoletosReceber, AnAccountNotHomologatedIsToldNotAnEmptyReport)
{
    todos();
    marca(9002);
    const QString problema = QStringLiteral(
        "ATENÇÃO: Não está homologada a impressão de boleto para a conta \" 78021 \","
        " espécie de cobrança 07802 e não será possível a emissão do boleto, por favor,"
        " contacte o administrador do sistema!");
    responder.expectMessage(QStringLiteral("Confirma a geração do boleto do Título selecionado?"), mrYes)
        .expectMessage(problema);
    lista->b_BoletoClick();
    EXPECT_EQ(boletos(9002), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral(
                  "SELECT MENSAGEM FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 9002")),
              problema);
}

// A justification of 9 characters is refused, one of 10 accepted; a second
// preview opens the boleto made, without making another.
TEST_F(BoletosReceber, DialogChecksAndMakesOneBoleto)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo;
    dialogo.setSequencialTitulo(8201);
    dialogo.habilitaOpcaoValorDocumento(false);
    dialogo.FormShow();
    dialogo.mmJustificativa->setPlainText(QStringLiteral("123456789"));
    responder.expectMessage(
        QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    EXPECT_THROW(dialogo.B_VisualizaClick(dialogo.B_Visualiza), EAbort);
    EXPECT_EQ(boletos(8201), QStringLiteral("0"));
    dialogo.mmJustificativa->setPlainText(QStringLiteral("1234567890"));
    dialogo.B_VisualizaClick(dialogo.B_Visualiza);
    dialogo.B_VisualizaClick(dialogo.B_Visualiza);
    EXPECT_EQ(boletos(8201), QStringLiteral("1"));
    EXPECT_TRUE(dialogo.getNovoBoletoGerado());
    EXPECT_EQ(abertos.opened.size(), 2);
}

// In a batch a refused justification is the title's problem, not a box.
TEST_F(BoletosReceber, BatchRecordsARefusedJustification)
{
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo;
    dialogo.ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogo.setSequencialTitulo(8202);
    dialogo.HabilitaDesabilitaComponentes(true);
    dialogo.B_ImprimeClick(dialogo.B_Imprime);
    EXPECT_EQ(value(QStringLiteral("SELECT MENSAGEM FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 8202")),
              QStringLiteral("ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."));
    EXPECT_EQ(boletos(8202), QStringLiteral("0"));
}

// A title of a kind of charge with a PlugBoleto covenant is numbered (its
// "." is no number), registered at the service and gets the service's PDF,
// whatever its account's remittance kind.
TEST_F(BoletosReceber, PlugBoletoKindReachesTheService)
{
    PlugBoletoFalso servico;
    const auto ambiente = ambientePlugBoleto(servico);
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo;
    dialogo.setSequencialTitulo(8206);
    dialogo.habilitaOpcaoValorDocumento(false);
    dialogo.FormShow();
    EXPECT_EQ(dialogo.PegaTipoRemessa(), QStringLiteral("PB"));
    dialogo.mmJustificativa->setPlainText(QStringLiteral("Registro no banco"));
    dialogo.B_VisualizaClick(dialogo.B_Visualiza);
    const QString nossoNumero =
        value(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8206"));
    EXPECT_NE(nossoNumero, QStringLiteral("."));
    bool incluido = false;
    for (const auto& r : servico.servidor.requests())
        incluido = incluido || (r.method == "POST" && QString::fromUtf8(r.body).contains(nossoNumero));
    EXPECT_TRUE(incluido) << "the boleto was posted with its nosso número";
    EXPECT_NE(value(QStringLiteral("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8206")),
              QStringLiteral("null"));
}

// A nosso número that cannot be made stops the boleto with the database's
// error: nothing goes to the service and the title keeps no "." number
// registered there.
TEST_F(BoletosReceber, AFailedNossoNumeroStopsTheRegistration)
{
    PlugBoletoFalso servico;
    const auto ambiente = ambientePlugBoleto(servico);
    // The bank of 8206 numbers no boletos.
    run(QStringLiteral("UPDATE ZELVA_FIN.BANCO SET TIPO_NUMERACAO_BOLETO = 'X' WHERE CODIGO_BANCO = 748;\nCOMMIT;"));
    // In a batch the error is the title's problem, as the run logs it.
    TF_Titulo_Receber_Novo_Detalhe_Boleto dialogo;
    dialogo.ImpressaoBoletoPelaTelaTituloReceber = true;
    dialogo.setSequencialTitulo(8206);
    dialogo.habilitaOpcaoValorDocumento(false);
    dialogo.FormShow();
    dialogo.mmJustificativa->setPlainText(QStringLiteral("Registro no banco"));
    dialogo.B_ImprimeClick(dialogo.B_Imprime);
    EXPECT_TRUE(value(QStringLiteral("SELECT MENSAGEM FROM ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA WHERE SEQUENCIAL_TITULO_RECEBER = 8206"))
                    .contains(QStringLiteral("GERANOSSONUMERO")));
    for (const auto& r : servico.servidor.requests())
        EXPECT_NE(r.method, "POST") << "nothing was registered";
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_TITULO_BANCO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8206")),
              QStringLiteral("."));
    EXPECT_EQ(value(QStringLiteral("SELECT ID_INTEGRACAO_PLUGBOLETO FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 8206")),
              QStringLiteral("null"));
    EXPECT_EQ(boletos(8206), QStringLiteral("0"));
}

// The substitute of 8203 proposes 30103-3 (30103-2 is taken); once its
// title has a boleto the conversion cannot be undone.
TEST_F(BoletosReceber, SubstituteTitleAndItsUndo)
{
    abreTitulo(8203);
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar dialogo;
    dialogo.v_origem_processo = QStringLiteral("S");
    dialogo.FormShow();
    EXPECT_EQ(dialogo.edtTitulo->text(), QStringLiteral("30103-3"));
    EXPECT_FALSE(dialogo.b_imprime->isEnabled());
    const QString chave = QString::number(100000);
    responder.expectMessage(QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + chave);
    dialogo.B_GravarClick();
    EXPECT_EQ(dialogo.B_Gravar->text(), QStringLiteral("&Desfazer"));
    EXPECT_EQ(value(QStringLiteral("SELECT NUMERO_TITULO || '|' || VALOR FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ")
                    + chave),
              QStringLiteral("30103-3|1500"));
    run(QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER)"
                       " VALUES (8298, ") + chave + QStringLiteral(");\nCOMMIT;"));
    responder.expectMessage(QStringLiteral("Deseja realmente desfazer a Conversão do Título?"), mrYes)
        .expectMessage(QStringLiteral("Operação não permitida o boleto já foi impresso!"));
    dialogo.B_GravarClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ") + chave),
              QStringLiteral("1"));
}

// The new title's fields: a kind of charge of type "CO" brings its bank
// and locks it (another type frees it, none shows "< Todos >"); an unknown
// bank is refused; an account number the bank has twice is chosen in the
// account search.
TEST_F(BoletosReceber, ComplementaryFieldRules)
{
    abreTitulo(8203);
    TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar dialogo;
    dialogo.v_origem_processo = QStringLiteral("C");
    dialogo.FormShow();
    dialogo.edtEspecieCobranca->setText(QStringLiteral("8202"));
    dialogo.edtEspecieCobrancaExit();
    EXPECT_EQ(dialogo.edtBanco->text(), QStringLiteral("341"));
    EXPECT_FALSE(dialogo.edtBanco->isEnabled());
    EXPECT_FALSE(dialogo.btnBanco->isEnabled());
    EXPECT_EQ(dialogo.txtDescricaoEspecieCobranca->text(), QStringLiteral("Cobrança Itaú títulos"));
    dialogo.edtEspecieCobranca->setText(QStringLiteral("8204"));
    dialogo.edtEspecieCobrancaExit();
    EXPECT_TRUE(dialogo.edtBanco->isEnabled());
    EXPECT_TRUE(dialogo.edtContaCorrente->text().isEmpty()) << "a new kind of charge clears the account";
    dialogo.edtEspecieCobranca->clear();
    dialogo.edtEspecieCobrancaExit();
    EXPECT_EQ(dialogo.txtDescricaoEspecieCobranca->text(), QStringLiteral("< Todos >"));

    dialogo.edtBanco->setText(QStringLiteral("999"));
    responder.expectMessage(QStringLiteral("Banco inválido! Verifique!"));
    EXPECT_THROW(dialogo.edtBancoExit(), EAbort);

    run(QStringLiteral("INSERT INTO ZELVA_FIN.CONTA_CORRENTE (SEQUENCIAL_CONTA_CORRENTE, CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA,"
                       " NUMERO_CONTA, NOME_CONTA, SEQUENCIAL_AGENCIA, ATIVA)"
                       " VALUES (8299, 1, 237, '1234', '0082011', 'Bradesco 0082011 (cobrança)', 2371234, 'S');\nCOMMIT;"));
    dialogo.edtBanco->setText(QStringLiteral("237"));
    dialogo.edtBancoExit();
    dialogo.edtContaCorrente->setText(QStringLiteral("0082011"));
    responder.expectMessage(QStringLiteral("Existem várias contas correntes com o número informado..\r Informe a conta corrente "
                                           "desejada na pesquisa a seguir!"))
        .expectForm(QStringLiteral("F_PesquisaGlobal"), [](QDialog& form) {
            auto& p = dynamic_cast<TF_PesquisaGlobal&>(form);
            p.B_PesquisaClick();
            EXPECT_TRUE(p.Query.Locate(QStringLiteral("ID"), {8299}));
            return mrOk;
        });
    dialogo.edtContaCorrenteExit();
    EXPECT_EQ(dialogo.txtDescricaoContaCorrente->text(), QStringLiteral("Bradesco 0082011 (cobrança)"));
}

// "Envia" attaches the newest boleto, and the notice replaces the tags
// written in lower case too; the empty ones vanish.
TEST_F(BoletosReceber, NoticeAttachesTheNewestBoleto)
{
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER_BOLETO (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO,"
        " ORIGEM, DATA_CRIACAO) VALUES (8297, 8203, 'boleto_novo.pdf', 'M', TO_DATE('17/12/2026 09:00', 'DD/MM/YYYY HH24:MI'));\n"
        "UPDATE ZELVA.AUTO_TEXTO SET MENSAGEM = 'Prezado <cliente_razao_social>,<CLIENTE_LISTA_ATRASADOS> segue <lista_anexo>.'"
        " WHERE ID_AUTO_TEXTO = 7801;\nCOMMIT;"));
    TF_Titulo_Receber_Novo_Detalhe& e = altera(8203);
    responder.expectMessage(QStringLiteral("Deseja Gerar Notificação para o Título Selecionado?"), mrYes)
        .expectForm(QStringLiteral("F_Notify"), [this](QDialog& form) {
            auto& n = dynamic_cast<TF_Notify&>(form);
            EXPECT_EQ(n.listaAnexos.size(), 1u);
            if (!n.listaAnexos.empty()) {
                EXPECT_EQ(n.listaAnexos.front()->nomeArquivo, QStringLiteral("boleto_novo.pdf"));
            }
            responder.expectMessage(QStringLiteral("Deseja Enviar as Notificações?"), mrYes)
                .expectMessage(QStringLiteral("Notificações Geradas com Sucesso!"));
            n.btnEnviarClick();
            return mrOk;
        });
    e.btnEnviaClick();
    EXPECT_EQ(value(QStringLiteral("SELECT MENSAGEM FROM ZELVA.NOTIFICACAO WHERE TABELA = 'ZELVA_VEN.ENTIDADE'")),
              QStringLiteral("Prezado Frigorífico Boa Carne S.A., segue boleto_novo.pdf."));
}

}  // namespace
}  // namespace zelva::test
