#include "edoc/server/U_CartaCorrecaoEletronica.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "edoc/server/PreferenciasImpressao.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FileRoutines.h"
#include "frame/text/UrlText.h"
#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {
namespace {

using forms::Event;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kCartaCorrecaoLista{
    .name = "F_CartaCorrecaoEletronica",
    .caption = "Carta de Correção Eletrônica",
    .datasets = {
        {.name = "MainTable",
         .sql = "SELECT N.ID_NOTA_FISCAL CODIGO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.CHAVE_ACESSO, N.DATA_EMISSAO,\n"
                "       N.DATA_SAIDA_ENTRADA, N.ID_ENTIDADE_DEST CODIGO_ENTIDADE, ZELVA.SO_NUMERO(D.CNPJ_CPF) CNPJ_CPF_DEST,\n"
                "       NVL(N.NOME_DEST, D.RAZAO_SOCIAL) NOME_DEST, N.VALOR_TOTAL, N.SITUACAO, N.TIPO_DOCUMENTO,\n"
                "       C.ID_NOTA_FISCAL_CCE, C.SEQUENCIAL_EVENTO, C.NUMERO_PROTOCOLO, C.DATA_REGISTRO_EVENTO, C.TEXTO_CORRECAO,\n"
                "       DECODE(C.DATA_CRIACAO, NULL, NULL, TO_CHAR(C.DATA_CRIACAO, 'DD/MM/YYYY') || '  ' || C.USUARIO_CRIACAO) CRIACAO,\n"
                "       DECODE(C.DATA_ULTIMO_EMAIL, NULL, NULL,\n"
                "              TO_CHAR(C.DATA_ULTIMO_EMAIL, 'DD/MM/YYYY HH24:MI') || '  ' || C.USUARIO_ULTIMO_EMAIL) EMAIL,\n"
                "       C.DATA_ULTIMO_EMAIL, C.USUARIO_ULTIMO_EMAIL,\n"
                "       N.CODIGO_EMPRESA, E.UF, EE.CODIGO_ORGAO_SEFAZ, NVL(EE.FUSO_HORARIO, '-03:00') FUSO_HORARIO,\n"
                "       N.SEQUENCIAL_TRANSPORTADORA\n"
                "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                "  LEFT JOIN ZELVA_NFE.NOTA_FISCAL_CCE C ON C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL\n"
                "  LEFT JOIN ZELVA_VEN.ENTIDADE D ON D.ID_ENTIDADE = N.ID_ENTIDADE_DEST\n"
                "  LEFT JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                "  LEFT JOIN ZELVA_MAT.ESTADO EE ON EE.UF = E.UF\n"
                " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL\n"
                " ORDER BY C.SEQUENCIAL_EVENTO",
         .params = "ID_NOTA_FISCAL",
         .update = "UPD_MainTable",
         .modifySql = "UPDATE ZELVA_NFE.NOTA_FISCAL_CCE SET DATA_ULTIMO_EMAIL = :DATA_ULTIMO_EMAIL,\n"
                      "       USUARIO_ULTIMO_EMAIL = :USUARIO_ULTIMO_EMAIL\n"
                      " WHERE ID_NOTA_FISCAL_CCE = :OLD_ID_NOTA_FISCAL_CCE",
         .cachedUpdates = true},
        {.name = "Q_NFe",
         .sql = "SELECT N.ID_NOTA_FISCAL, N.CHAVE_ACESSO, N.SITUACAO, N.TIPO_DOCUMENTO, N.CODIGO_EMPRESA, N.ID_ENTIDADE_DEST,\n"
                "       E.UF, EE.CODIGO_ORGAO_SEFAZ, NVL(EE.FUSO_HORARIO, '-03:00') FUSO_HORARIO,\n"
                "       ZELVA.SO_NUMERO(E.CNPJ) CNPJ_EMITENTE_NFE, E.RAZAO_SOCIAL\n"
                "  FROM ZELVA_NFE.NOTA_FISCAL N\n"
                "  LEFT JOIN ZELVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
                "  LEFT JOIN ZELVA_MAT.ESTADO EE ON EE.UF = E.UF\n"
                " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
         .params = "ID_NOTA_FISCAL"},
        {.name = "Q_Parametros",
         .sql = "SELECT P.IMPRESSORAS_EDOC FROM ZELVA_NFE.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
        {.name = "Q_UsuarioPreferencias", .sql = kSqlPreferenciasUsuario},
        {.name = "Q_DadosEmail",
         .sql = "SELECT EM.EMAIL FROM ZELVA_VEN.ENTIDADE_EMAIL EM\n"
                " WHERE EM.ID_ENTIDADE = :ID_ENTIDADE AND EM.TIPO_MAIL = 'FA' AND TRIM(EM.EMAIL) IS NOT NULL\n"
                " ORDER BY EM.ID_ENTIDADE_EMAIL",
         .params = "ID_ENTIDADE"},
        {.name = "Q_buscaEvento",
         .sql = "SELECT NVL(MAX(SEQUENCIAL_EVENTO), 0) + 1 EVENTO FROM ZELVA_NFE.NOTA_FISCAL_CCE WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
         .params = "ID_NOTA_FISCAL"},
    },
    .dataSources = {{.name = "DS_Main", .dataset = "MainTable"}},
    .controls = {
        {.name = "PanelBotoes", .kind = Kind::Panel, .row = 0, .flat = true},
        {.name = "B_Novo", .kind = Kind::ToolButton, .parent = "PanelBotoes", .row = 0, .column = 0, .caption = "&Novo"},
        {.name = "B_Pesquisa_Principal", .kind = Kind::ToolButton, .parent = "PanelBotoes", .row = 0, .column = 1,
         .caption = "&Reenviar Email", .menuOf = "Grid", .shortcut = "Ctrl+R"},
        {.name = "B_Filtro", .kind = Kind::ToolButton, .parent = "PanelBotoes", .row = 0, .column = 2, .caption = "Pre&view",
         .menuOf = "Grid", .shortcut = "Ctrl+V"},
        {.name = "B_Print", .kind = Kind::ToolButton, .parent = "PanelBotoes", .row = 0, .column = 3, .caption = "Im&prime",
         .menuOf = "Grid"},
        {.name = "PanelNota", .kind = Kind::GroupBox, .row = 1, .caption = "NFe", .grid = true},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 0, .column = 0, .caption = "Código"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 0, .column = 1, .dataSource = "DS_Main", .field = "CODIGO"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 0, .column = 2, .caption = "Espécie"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 0, .column = 3, .dataSource = "DS_Main", .field = "ESPECIE"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 0, .column = 4, .caption = "Série"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 0, .column = 5, .dataSource = "DS_Main", .field = "SERIE"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 0, .column = 6, .caption = "Número"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 0, .column = 7, .dataSource = "DS_Main", .field = "NUMERO_DOCUMENTO"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 1, .column = 0, .caption = "Chave de Acesso"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 1, .column = 1, .dataSource = "DS_Main", .field = "CHAVE_ACESSO",
         .columnSpan = 7},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 2, .column = 0, .caption = "Data Emissão"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 2, .column = 1, .dataSource = "DS_Main", .field = "DATA_EMISSAO"},
        {.name = "lblDataEntradaSaida", .kind = Kind::Label, .parent = "PanelNota", .row = 2, .column = 2, .caption = "Data Entrada"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 2, .column = 3, .dataSource = "DS_Main", .field = "DATA_SAIDA_ENTRADA"},
        {.name = "lblCodigoClienteFornecedor", .kind = Kind::Label, .parent = "PanelNota", .row = 2, .column = 4,
         .caption = "Código Fornecedor"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 2, .column = 5, .dataSource = "DS_Main", .field = "CODIGO_ENTIDADE"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 3, .column = 0, .caption = "CNPJ/CPF"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 3, .column = 1, .dataSource = "DS_Main", .field = "CNPJ_CPF_DEST"},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 3, .column = 2, .caption = "Razão Social"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 3, .column = 3, .dataSource = "DS_Main", .field = "NOME_DEST",
         .columnSpan = 3},
        {.kind = Kind::Label, .parent = "PanelNota", .row = 3, .column = 6, .caption = "Valor Total"},
        {.kind = Kind::Text, .parent = "PanelNota", .row = 3, .column = 7, .dataSource = "DS_Main", .field = "VALOR_TOTAL",
         .alignRight = true},
        {.name = "Grid", .kind = Kind::Grid, .row = 2, .dataSource = "DS_Main", .readOnly = forms::ReadOnlyRule::Always},
    },
    .columns = {
        {.grid = "Grid", .field = "SEQUENCIAL_EVENTO", .caption = "Id Evento", .width = 70},
        {.grid = "Grid", .field = "NUMERO_PROTOCOLO", .caption = "Protocolo", .width = 130},
        {.grid = "Grid", .field = "DATA_REGISTRO_EVENTO", .caption = "Registrado em", .width = 140,
         .format = "dd/mm/yyyy hh:nn:ss"},
        {.grid = "Grid", .field = "CRIACAO", .caption = "Criado em", .width = 130},
        {.grid = "Grid", .field = "TEXTO_CORRECAO", .caption = "Texto Correção", .width = 280},
        {.grid = "Grid", .field = "EMAIL", .caption = "Último Email", .width = 150},
    },
    .handlers = {
        {.control = "B_Novo", .event = Event::Click, .handler = "B_NovoClick"},
        {.control = "B_Pesquisa_Principal", .event = Event::Click, .handler = "B_Pesquisa_PrincipalClick"},
        {.control = "B_Filtro", .event = Event::Click, .handler = "B_FiltroClick"},
        {.control = "B_Print", .event = Event::Click, .handler = "B_PrintClick"},
        {.control = "MainTable", .event = Event::AfterScroll, .handler = "MainTableAfterScroll"},
    },
};
// clang-format on

const QString kFalhaTransmissaoCCe = QStringLiteral(
    "Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em vermelho no campo "
    "\"Progresso da Operação\" !");

QString campoRetornoCCe(const QStringList& campos, int i)
{
    return i < campos.size() ? campos.at(i).trimmed() : QString();
}

}  // namespace

QString ArquivoTemporarioCCe(const QString& chave, const QString& extensao)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    if (!digitos.match(chave).hasMatch())
        throw Exception(
            QStringLiteral("A chave de acesso \"%1\" da nota não é válida para nomear o seu arquivo.").arg(chave));
    QString pasta = PegaDiretorioTemporarioEdoc();
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta + chave + extensao;
}

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(QWidget* parent)
    : TF_Single_Form(parent), editor(new TF_CartaCorrecaoEletronicaDetalhe(this))
{
    forms::FormBuilder(kCartaCorrecaoLista)
        .Build(*this, {ZELVA_MEMBER(MainTable),
                       ZELVA_MEMBER(UPD_MainTable),
                       ZELVA_MEMBER(DS_Main),
                       ZELVA_MEMBER(Q_NFe),
                       ZELVA_MEMBER(Q_Parametros),
                       ZELVA_MEMBER(Q_UsuarioPreferencias),
                       ZELVA_MEMBER(Q_DadosEmail),
                       ZELVA_MEMBER(Q_buscaEvento),
                       ZELVA_MEMBER(PanelBotoes),
                       ZELVA_MEMBER(PanelNota),
                       ZELVA_MEMBER(Grid),
                       ZELVA_MEMBER(lblDataEntradaSaida),
                       ZELVA_MEMBER(lblCodigoClienteFornecedor),
                       ZELVA_MEMBER(B_Novo),
                       ZELVA_MEMBER(B_Pesquisa_Principal),
                       ZELVA_MEMBER(B_Filtro),
                       ZELVA_MEMBER(B_Print),
                       ZELVA_MEMBER(B_NovoClick),
                       ZELVA_MEMBER(B_Pesquisa_PrincipalClick),
                       ZELVA_MEMBER(B_FiltroClick),
                       ZELVA_MEMBER(B_PrintClick),
                       ZELVA_MEMBER(MainTableAfterScroll)});
    setObjectName(QStringLiteral("TF_CartaCorrecaoEletronica"));
    setDesignSize(QSize(900, 460));
    editor->lista = this;
    // A letter never e-mailed to the addressee stands out in red.
    Grid->Model()->RowTextColor = [](TQuery& q, int row) {
        for (int i = 0; i < q.FieldCount(); ++i)
            if (q.Fields(i).FieldName() == u"EMAIL")
                return q.RowValue(row, i).toString().trimmed().isEmpty() ? QColor(Qt::red) : QColor(Qt::black);
        return QColor(Qt::black);
    };
}

TF_CartaCorrecaoEletronica::~TF_CartaCorrecaoEletronica() = default;

void TF_CartaCorrecaoEletronica::abrirNota(int idNotaFiscal)
{
    m_idNota = idNotaFiscal;
    Q_NFe.Close();
    Q_NFe.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(idNotaFiscal);
    Q_NFe.Open();
    setaLabelsNotaEntradaSaida(static_cast<short>(Q_NFe.FieldByName(QStringLiteral("TIPO_DOCUMENTO")).AsInteger()));
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(idNotaFiscal);
    MainTable.Open();
    idEvento = proximoEvento();
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::gerenciarCCE(int idNotaFiscal, short& qtdeCCe)
{
    Q_NFe.Close();
    Q_NFe.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(idNotaFiscal);
    Q_NFe.Open();
    if (Q_NFe.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
        MessageBox(QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"),
                   QStringLiteral("Atenção"), MB_ICONWARNING);
        Abort();
    }
    abrirNota(idNotaFiscal);
    qtdeCCe = static_cast<short>(MainTable.RecordCount());
    FormShow();
    ShowModal(*this);
    qtdeCCe = static_cast<short>(MainTable.RecordCount());
}

void TF_CartaCorrecaoEletronica::setaLabelsNotaEntradaSaida(short tipoDocumento)
{
    lblCodigoClienteFornecedor->setText(tipoDocumento == 1 ? QStringLiteral("Código Cliente")
                                                           : QStringLiteral("Código Fornecedor"));
    lblDataEntradaSaida->setText(tipoDocumento == 1 ? QStringLiteral("Data Saída") : QStringLiteral("Data Entrada"));
}

void TF_CartaCorrecaoEletronica::FormShow()
{
    TF_Single_Form::FormShow();
    m_protocolo.clear();
    m_statusEmail = false;
    m_cStat.clear();
    Q_UsuarioPreferencias.Close();
    Q_UsuarioPreferencias.Open();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetAsInteger(Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    Q_Parametros.Open();
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::Atualiza_Tela()
{
    const bool temCarta = MainTable.Active() && !MainTable.FieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE")).IsNull();
    for (QToolButton* b : {B_Print, B_Pesquisa_Principal, B_Filtro})
        b->setEnabled(temCarta);
}

void TF_CartaCorrecaoEletronica::MainTableAfterScroll(TQuery&) { Atualiza_Tela(); }

short TF_CartaCorrecaoEletronica::proximoEvento()
{
    Q_buscaEvento.Close();
    Q_buscaEvento.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(m_idNota);
    Q_buscaEvento.Open();
    const auto proximo = static_cast<short>(Q_buscaEvento.FieldByName(QStringLiteral("EVENTO")).AsInteger());
    Q_buscaEvento.Close();
    return proximo;
}

void TF_CartaCorrecaoEletronica::B_NovoClick()
{
    editor->limparFormulario();
    editor->vEmpresa = Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    ShowModal(*editor);
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::exibirLog(const QString& texto, const QColor& cor) { editor->exibirLog(texto, cor); }

void TF_CartaCorrecaoEletronica::configurarConexao()
{
    m_conexao.ConfigurarConexaoManager(Q_NFe.FieldByName(QStringLiteral("CNPJ_EMITENTE_NFE")).AsString(),
                                       Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
    if (m_conexao.ServerURL().isEmpty())
        throw Exception(QStringLiteral("Os parâmetros do servidor de documentos da empresa não estão configurados."));
}

void TF_CartaCorrecaoEletronica::consultarNFeManagerEdoc()
{
    configurarConexao();
    const QString retorno = m_conexao.get(
        m_conexao.ServerURL()
        + QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
                         "dtCancelamento,dtAutorizacao&Filtro=chave=")
        + Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString());
    m_conexao.validaException(retorno);
    validaRetorno(retorno, QStringLiteral("C"));
}

QString TF_CartaCorrecaoEletronica::transmitirEvento(const TConexaoManager::EventoCCe& evento)
{
    // The parameters are read again: another company may have been set up
    // in between.
    configurarConexao();
    const QString resposta = m_conexao.enviarCCE(evento);
    m_conexao.validaException(resposta);
    validaRetorno(resposta, QStringLiteral("T"));
    return {};
}

void TF_CartaCorrecaoEletronica::validaRetorno(const QString& retorno, const QString& tipo)
{
    const QStringList campos = retorno.split(m_conexao.delimitador());
    if (tipo == u"C") {
        if (retorno.contains(u"Nenhum registro encontrado")) {
            m_motivo = QStringLiteral("Nenhum registro encontrado.");
            m_situacao.clear();
            return;
        }
        m_motivo = campoRetornoCCe(campos, 2);
        exibirLog(m_motivo, Qt::black);
        m_situacao = campoRetornoCCe(campos, 3);
        return;
    }
    m_situacao = campoRetornoCCe(campos, 0);
    const QString resto = campos.mid(3).join(m_conexao.delimitador()).trimmed();
    if (m_situacao.toUpper() == u"AUTORIZADA") {
        m_protocolo = campoRetornoCCe(campos, 1);
        m_motivo = campoRetornoCCe(campos, 2);
        exibirLog(m_motivo, Qt::black);
        if (!resto.isEmpty())
            exibirLog(resto, Qt::black);
    } else {
        m_motivo = campoRetornoCCe(campos, 1);
        m_situacao = campoRetornoCCe(campos, 2);
        if (!resto.isEmpty())
            exibirLog(resto, Qt::red);
    }
}

void TF_CartaCorrecaoEletronica::enviarCCE(QObject*)
{
    TDatabase& base = BaseDeDados();
    QString falha;
    try {
        idEvento = proximoEvento();
        m_cStat.clear();
        m_statusEmail = false;
        editor->habilitarControles(false);
        editor->logProgresso->clear();
        exibirLog(QStringLiteral("Configurando transmissão"), Qt::black);
        exibirLog(QStringLiteral("Consultando situação da NFe..."), Qt::black);
        consultarNFeManagerEdoc();
        if (m_situacao.toUpper() != u"AUTORIZADA")
            throw Exception(m_motivo);

        const QString digitado = editor->textoDigitado();
        const QString correcao = removeCaracteresEnter(digitado).trimmed();
        const TDateTime agora = PegaDataServidor();
        TConexaoManager::EventoCCe evento;
        evento.chave = Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
        evento.dhEvento = toQDateTime(agora).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        evento.orgao = Q_NFe.FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ")).AsString();
        evento.sequencia = idEvento;
        evento.correcao = correcao;
        evento.fuso = Q_NFe.FieldByName(QStringLiteral("FUSO_HORARIO")).AsString();
        QString xml;
        try {
            xml = transmitirEvento(evento);
        } catch (const std::exception& e) {
            editor->habilitarControles(true);
            MessageBox(QStringLiteral("Problemas ao enviar CCe!\r") + QString::fromUtf8(e.what()), windowTitle(),
                       MB_ICONERROR);
            return;
        }

        if (m_situacao.toUpper() != u"AUTORIZADA")
            throw Exception(QStringLiteral("    > ") + m_situacao + QStringLiteral("\r\n") + QStringLiteral("    > ")
                            + m_motivo + QStringLiteral("\r\r")
                            + QStringLiteral("Falha no envio, CCe não registrada."));
        // Only a letter the authority registered is kept.
        base.StartTransaction();
        try {
            TQuery grava(base);
            grava.SQL.SetText(QStringLiteral(
                "INSERT INTO ZELVA_NFE.NOTA_FISCAL_CCE (ID_NOTA_FISCAL_CCE, ID_NOTA_FISCAL, TEXTO_CORRECAO, "
                "SEQUENCIAL_EVENTO,\n"
                "       DATA_REGISTRO_EVENTO, XML, SITUACAO)\n"
                "VALUES (ZELVA_NFE.SQ_NOTA_FISCAL_CCE.NEXTVAL, :ID_NOTA_FISCAL, :TEXTO_CORRECAO, :SEQUENCIAL_EVENTO,\n"
                "        :DATA_REGISTRO_EVENTO, :XML, 'A')"));
            grava.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(m_idNota);
            grava.ParamByName(QStringLiteral("TEXTO_CORRECAO")).SetAsString(editor->cxMemoTextoCorrecao->toPlainText());
            grava.ParamByName(QStringLiteral("SEQUENCIAL_EVENTO")).SetAsInteger(idEvento);
            grava.ParamByName(QStringLiteral("DATA_REGISTRO_EVENTO")).SetAsDateTime(agora);
            grava.ParamByName(QStringLiteral("XML")).SetAsString(xml);
            grava.ExecSQL();
            try {
                TQuery protocolo(base);
                protocolo.SQL.SetText(QStringLiteral(
                    "UPDATE ZELVA_NFE.NOTA_FISCAL_CCE SET NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO\n"
                    " WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND SEQUENCIAL_EVENTO = :SEQUENCIAL_EVENTO"));
                protocolo.ParamByName(QStringLiteral("NUMERO_PROTOCOLO")).SetAsString(m_protocolo);
                protocolo.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsInteger(m_idNota);
                protocolo.ParamByName(QStringLiteral("SEQUENCIAL_EVENTO")).SetAsInteger(idEvento);
                protocolo.ExecSQL();
            } catch (const std::exception& e) {
                exibirLog(QStringLiteral("Evento registrado porém houve erro ao recuperar número do protocolo! Erro ")
                              + QString::fromUtf8(e.what()),
                          Qt::red);
            }
            base.Commit();
        } catch (...) {
            if (base.InTransaction())
                base.Rollback();
            throw;
        }
        // The editor closes on this: the letter is registered.
        m_cStat = QStringLiteral("135");
        exibirLog(QStringLiteral("CCe enviada com sucesso!"), Qt::black);
        reabrirNoEvento(idEvento);
        EnviarXMLCCeDestinatario(false);
        editor->habilitarControles(true);
    } catch (const EAbort&) {
        editor->habilitarControles(true);
        throw;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (falha.isNull())
        return;
    editor->habilitarControles(true);
    exibirLog(falha, Qt::red);
    MessageBox(kFalhaTransmissaoCCe, windowTitle(), MB_ICONERROR);
}

void TF_CartaCorrecaoEletronica::reabrirNoEvento(int sequencia)
{
    MainTable.Close();
    MainTable.Open();
    (void)MainTable.Locate(QStringLiteral("SEQUENCIAL_EVENTO"), {sequencia});
    Atualiza_Tela();
}

void TF_CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail)
{
    m_statusEmail = false;
    exibirLog(QStringLiteral("Carregando dados de email do Destinatário..."), Qt::black);
    Q_DadosEmail.Close();
    Q_DadosEmail.ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetAsInteger(Q_NFe.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).AsInteger());
    Q_DadosEmail.Open();
    const QString semEmail = QStringLiteral("Não Existe Emails Cadastrados para o Destinatário.");
    if (Q_DadosEmail.IsEmpty()) {
        if (reenviandoEmail)
            throw Exception(semEmail);
        exibirLog(semEmail, Qt::red);
        return;
    }
    const int sequencia = MainTable.FieldByName(QStringLiteral("SEQUENCIAL_EVENTO")).AsInteger();
    QString ultimo;
    prepararEmail();
    exibirLog(QStringLiteral("Enviando XML para destinatarios..."), Qt::black);
    for (Q_DadosEmail.First(); !Q_DadosEmail.Eof(); Q_DadosEmail.Next()) {
        ultimo = Q_DadosEmail.FieldByName(QStringLiteral("EMAIL")).AsString().trimmed();
        enviarEmail(ultimo);
    }
    if (reenviandoEmail)
        MessageBox(
            QStringLiteral("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da NFe!\r"
                           "Enviada para: ")
                + ultimo,
            windowTitle(), MB_ICONINFORMATION);
    else
        exibirLog(QStringLiteral("    > XML enviado para ") + ultimo, Qt::black);
    m_statusEmail = true;
    MainTable.Edit();
    MainTable.FieldByName(QStringLiteral("DATA_ULTIMO_EMAIL")).SetAsDateTime(PegaDataServidor());
    MainTable.FieldByName(QStringLiteral("USUARIO_ULTIMO_EMAIL")).SetAsString(PegaUsuario());
    MainTable.Post();
    MainTable.ApplyUpdates();
    MainTable.CommitUpdates();
    reabrirNoEvento(sequencia);
}

void TF_CartaCorrecaoEletronica::enviarEmail(const QString& destinatario)
{
    if (m_conexao.ServerURL().isEmpty())
        configurarConexao();
    exibirLog(QStringLiteral("Configurando envio de email..."), Qt::black);
    exibirLog(QStringLiteral("Carregando parâmetros..."), Qt::black);
    const QList<std::pair<QString, QString>> linhas{
        {QStringLiteral("DOCUMENTO"), QStringLiteral("CCE")},
        {QStringLiteral("EmailDestinatario"), destinatario},
        {QStringLiteral("ChaveNota"), Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
        {QStringLiteral("EmailCCo"), QString()},
        {QStringLiteral("EmailCC"), QString()},
        {QStringLiteral("Assunto"), QStringLiteral("Envio de Nota Fiscal Eletrônica")},
        {QStringLiteral("Texto"), QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica")},
        {QStringLiteral("AnexaPDF"), QStringLiteral("1")},
    };
    QStringList corpo;
    for (const auto& [nome, valor] : linhas)
        corpo << nome + u'=' + CodificaURL(valor);
    exibirLog(QStringLiteral("Enviando email..."), Qt::black);
    const QString retorno = m_conexao.postForm(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/email"),
                                               {{QStringLiteral("arquivo"), CodificaURL(corpo.join(u'&'))}});
    m_conexao.validaException(retorno);
}

void TF_CartaCorrecaoEletronica::B_Pesquisa_PrincipalClick()
{
    if (MessageBox(QStringLiteral("Deseja reenviar XML da Carta de Correção Eletrônica ?"), windowTitle(),
                   MB_ICONQUESTION | MB_YESNO)
        != mrYes)
        return;
    QString falha;
    try {
        EnviarXMLCCeDestinatario(true);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        falha = QString::fromUtf8(e.what());
    }
    if (!falha.isNull())
        MessageBox(QStringLiteral("Problemas ao reenviar e-mail!\r") + falha, windowTitle(), MB_ICONERROR);
}

QString TF_CartaCorrecaoEletronica::baixarPdf()
{
    if (m_conexao.ServerURL().isEmpty())
        configurarConexao();
    const QString chave = Q_NFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
    const QString endereco =
        m_conexao
            .get(m_conexao.ServerURL() + QStringLiteral("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=") + chave
                 + QStringLiteral("&url=1&ModoImpressao=PDF"))
            .trimmed();
    m_conexao.validaException(endereco);
    // The address the server gives is fetched like any other request: the
    // client checks it and the PDF lands in this user's own folder.
    const net::HttpResponse pdf = m_conexao.http().get(endereco);
    if (!pdf.ok())
        throw Exception(
            QStringLiteral("O servidor de documentos respondeu %1 ao PDF da carta de correção.").arg(pdf.status));
    const QString arquivo = ArquivoTemporarioCCe(chave, QStringLiteral(".pdf"));
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf.body) != pdf.body.size())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo ") + arquivo);
    return arquivo;
}

void TF_CartaCorrecaoEletronica::B_FiltroClick() { AbreArquivo(baixarPdf()); }

void TF_CartaCorrecaoEletronica::B_PrintClick()
{
    TF_CartaCorrecaoEletronicaImpressao impressao(this);
    impressao.v_cte = 0;
    impressao.vEmpresa = Q_NFe.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    impressao.lista = this;
    impressao.FormShow();
    ShowModal(impressao);
}

}  // namespace zelva::edoc

// The demo's authorised note 9301 and its two letters, or the note given.
ZELVA_SCREEN(TF_CartaCorrecaoEletronica,
             {.caption = "Carta de Correção Eletrônica",
              .openedBy = "Carta de Correção da consulta de notas de entrada (TF_NotasEntrada), servidor de documentos",
              .record = "a NF-e autorizada (ID_NOTA_FISCAL; 9301 sem ele)"},
             [](const QString& registro) -> std::unique_ptr<QDialog> {
                 auto lista = std::make_unique<zelva::edoc::TF_CartaCorrecaoEletronica>();
                 lista->abrirNota(registro.isEmpty() ? 9301 : registro.toInt());
                 lista->FormShow();
                 return lista;
             })
