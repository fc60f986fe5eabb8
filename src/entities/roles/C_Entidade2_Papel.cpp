#include "entities/roles/C_Entidade2_Papel.h"

#include <QLabel>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/forms/FormBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

const QSize kBotao(67, 26);

using forms::Kind;

// The entity the role is of, and its situation, under the bar; the role's
// own declaration follows below them.
// clang-format off
const forms::FormDeclaration kPapel{
    .controls = {{.name = "lblEntidade", .kind = Kind::Label, .row = 0},
                 {.name = "lblSituacao", .kind = Kind::Label, .row = 1}},
};
// clang-format on

}  // namespace

TF_Entidade2_Papel::TF_Entidade2_Papel(TPapel papel, const char* name, const QString& caption, QWidget* parent,
                                       OpcoesPapel opcoes)
    : TForm(parent), Papel(papel), Detalhe(DetalheAberto()), m_opcoes(opcoes), m_relacionamento(opcoes.tela)
{
    const TToolBarFrame frame = criaBarraFerramentas(*this, kBotao);
    ToolBar1 = frame.ToolBar1;
    B_Grava = criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Grava os dados"), kBotao);
    B_Sair = criaBotao(ToolBar1, "B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fecha o formulário"), kBotao);
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ConnectHandler(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    // Each role names the form and gives its title.
    const QByteArray titulo = caption.toUtf8();
    forms::FormDeclaration declaracao = kPapel;
    declaracao.name = name;
    declaracao.caption = titulo.constData();
    forms::FormBuilder(declaracao).Build(*this, {ZELVA_MEMBER(lblEntidade), ZELVA_MEMBER(lblSituacao)});
    lblEntidade->setText(Detalhe.qryEntidade.FieldByName(QStringLiteral("DESCRICAO_ENTIDADE")).AsString());
    auto* principal = static_cast<QVBoxLayout*>(layout());
    principal->addStretch(1);
    principal->setContentsMargins(10, 0, 10, 10);
    setDesignSize(QSize(460, 160));
}

void TF_Entidade2_Papel::defineRegistro(TQuery& registro, TDataSource& fonte)
{
    m_registro = &registro;
    fonte.OnStateChange = [this](TDataSource&) { atualizaGrava(); };
}

double TF_Entidade2_Papel::idEntidade() const
{
    return Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
}

bool TF_Entidade2_Papel::emEdicao() const
{
    return m_registro && (m_registro->State() == dsEdit || m_registro->State() == dsInsert);
}

bool TF_Entidade2_Papel::PossuiPapel() { return Detalhe.TemPapel(Papel); }

void TF_Entidade2_Papel::poeTextoEntidade(TQuery& registro, const char* campo, const QString& valor)
{
    TField& f = registro.FieldByName(QString::fromLatin1(campo));
    if (valor.isEmpty())
        f.Clear();
    else
        f.SetAsString(valor);
}

void TF_Entidade2_Papel::copiaCadastroEntidade(TQuery& registro, const TF_Entidade2_Detalhe::TEntidade& e,
                                               const char* campoCgc, const char* campoIe)
{
    const auto poe = [&registro](const char* campo, const QString& valor) { poeTextoEntidade(registro, campo, valor); };
    poe("TIPO_PESSOA", e.TipoPessoa.left(1));
    poe(campoCgc, e.CGC);
    poe(campoIe, e.IE);
    poe("RAZAO_SOCIAL", e.Nome);
    poe("NOME_FANTASIA", e.Fantasia);
    poe("CEP", e.CEP);
    poe("ENDERECO", e.Endereco);
    poe("NUMERO", e.Numero);
    poe("BAIRRO", e.Bairro);
    poe("CIDADE", e.Cidade);
    poe("UF", e.UF);
    poe("CAIXA_POSTAL", e.CaixaPostal);
    poe("E_MAIL", e.EMail);
    poe("FONE", e.Fone);
    poe("FAX", e.FAX);
}

void TF_Entidade2_Papel::gravaRelacionamento() { m_relacionamento.Registra(idEntidade(), Detalhe.IdTipoPapel(Papel)); }

void TF_Entidade2_Papel::gravaPapel()
{
    TOwnTransaction transacao(Detalhe.qryEntidade.Database());
    gravaLinhaPapel();
    gravaRelacionamento();
    transacao.Commit();
}

bool TF_Entidade2_Papel::GravaDados()
{
    if (!m_registro) {
        gravaPapel();
        return true;
    }
    TQuery& registro = *m_registro;
    TF_Entidade2_Detalhe::TEntidade entidade;
    Detalhe.PegaDadosEntidade(entidade);
    // The copies are written at every save, so a renamed entity reaches
    // the role even when nothing of the role changed; an entity without
    // the role gets its record here.
    if (registro.State() == dsBrowse)
        registro.Edit();
    copiaDadosEntidade(entidade);
    // The record's checks, which may talk to the user, run as it is posted:
    // before the transaction, so that no other session waits on them.
    if (registro.CachedUpdates)
        registro.Post();
    // The record and its register row go together or not at all: a role
    // without its register row is not seen as held by the entity. What the
    // database refused of the record is told once the transaction is over.
    QString recusa;
    try {
        TOwnTransaction transacao(registro.Database());
        try {
            registro.ApplyUpdates();
        } catch (const EDatabaseError& erro) {
            if (m_opcoes.avisaErroGravacao)
                recusa = QStringLiteral("Erro durante a gravação dos dados.\n") + erro.Message();
            throw;
        }
        gravaRelacionamento();
        transacao.Commit();
    } catch (...) {
        if (registro.Active() && registro.State() == dsBrowse)
            registro.Edit();
        if (recusa.isEmpty())
            throw;
        MessageDlg(recusa, mtError, {mbOK});
        Abort();
    }
    registro.CommitUpdates();
    atualizaGrava();
    return true;
}

bool TF_Entidade2_Papel::PortaoSatelite(QWidget* botao)
{
    if (botao && !botao->isEnabled())
        return false;
    if (m_registro && m_registro->IsEmpty() && m_registro->State() == dsBrowse)
        m_registro->Insert();
    if (emEdicao())
        GravaDados();
    return true;
}

void TF_Entidade2_Papel::B_GravaClick()
{
    antesDeGravar();
    if (GravaDados())
        SetModalResult(mrOk);
}

void TF_Entidade2_Papel::B_SairClick()
{
    m_gravouAoFechar = false;
    TCloseAction acao = caHide;
    FormClose(acao);
    if (acao != caNone)
        SetModalResult(m_gravouAoFechar ? mrOk : mrCancel);
}

void TF_Entidade2_Papel::AbreSomenteConsulta()
{
    m_somenteConsulta = true;
    AplicaRegraAtividade();
}

bool TF_Entidade2_Papel::Editavel()
{
    return Detalhe.qryEntidade.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0 && !m_somenteConsulta;
}

void TF_Entidade2_Papel::AplicaRegraAtividade()
{
    if (!m_registro && !m_somenteConsulta)
        return;
    m_ativaMostrada = true;
    if (Editavel()) {
        HabilitaComponentes(this, true);
        atualizaGrava();
        return;
    }
    HabilitaComponentes(this, false);
    B_Sair->setEnabled(true);
}

void TF_Entidade2_Papel::atualizaGrava()
{
    if (!m_registro || !m_ativaMostrada)
        return;
    B_Grava->setEnabled(emEdicao() && Editavel());
}

void TF_Entidade2_Papel::FormShow() { AplicaRegraAtividade(); }

void TF_Entidade2_Papel::FormClose(TCloseAction& Action)
{
    if (!emEdicao())
        return;
    // A record only put into edit, nothing in it changed, is left as it
    // was without a question.
    if (!VerificaDadosAlterados(m_registro) && !m_registro->UpdatesPending()) {
        m_registro->Cancel();
        return;
    }
    switch (MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                       MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case mrYes: m_gravouAoFechar = GravaDados(); break;
    case mrNo:
        m_registro->Cancel();
        m_registro->CancelUpdates();
        break;
    default: Action = caNone; break;
    }
}

}  // namespace zelva

namespace {

// The base alone, as every role form starts: its tool bar and the entity's
// line, on the demo entity.
class PapelDemonstracao : public zelva::TF_Entidade2_Papel {
public:
    PapelDemonstracao() : TF_Entidade2_Papel(zelva::TPapel::Fornecedor, "F_Entidade2_Papel", QStringLiteral("Papel")) {}
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Papel, {.caption = "Papel", .openedBy = "as telas dos tipos da entidade, que partem dela"},
             [] { return zelva::NoDetalheDaEntidade<PapelDemonstracao>(); })
