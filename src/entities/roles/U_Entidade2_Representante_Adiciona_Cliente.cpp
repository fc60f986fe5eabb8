#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ControlesEntidade.h"
#include "platform/forms/LookupButton.h"
#include "frame/ScreenControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Representante_Adiciona_Cliente::TF_Entidade2_Representante_Adiciona_Cliente(QWidget* parent) : TDetail_Form(parent)
{
    setObjectName(QStringLiteral("F_Entidade2_Representante_Adiciona_Cliente"));
    setWindowTitle(QStringLiteral("Adiciona Cliente"));
    const auto radio = [this](const char* nome, const QString& texto) {
        auto* r = new QRadioButton(texto, this);
        r->setObjectName(QString::fromLatin1(nome));
        return r;
    };
    rbRegiao = radio("rbRegiao", QStringLiteral("Região de Venda"));
    rbSetor = radio("rbSetor", QStringLiteral("Setor de Entrega"));
    rbAgente = radio("rbAgente", QStringLiteral("Agente"));
    rbTodos = radio("rbTodos", QStringLiteral("Todos"));
    rbCliente = radio("rbCliente", QStringLiteral("Cliente"));
    rbTodos->setChecked(true);
    const auto codigo = [this](QLineEdit*& edit, QToolButton*& botao, QLabel*& rotulo, const char* nomeEdit, const char* nomeBotao,
                               const char* nomeRotulo) {
        edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(nomeEdit));
        edit->setValidator(new QIntValidator(0, 999999999, edit));
        edit->setMaximumWidth(90);
        botao = new LookupButton(this, nomeBotao);
        rotulo = criaRotulo(this, nomeRotulo, QStringLiteral("-"));
        AtalhoPesquisa(edit, botao);
        ConnectHandler(botao, &QToolButton::clicked, this,
                       [] { AvisaTelaNaoDisponivel(QStringLiteral("A pesquisa de clientes do agente")); });
    };
    codigo(edtRegiao, sbRegiao, lblRegiao, "edtRegiao", "sbRegiao", "lblRegiao");
    codigo(edtSetor, sbSetor, lblSetor, "edtSetor", "sbSetor", "lblSetor");
    codigo(edtAgente, sbAgente, lblAgente, "edtAgente", "sbAgente", "lblAgente");
    codigo(edtCliente, sbCliente, lblCliente, "edtCliente", "sbCliente", "lblCliente");

    auto* grade = new QGridLayout;
    grade->setContentsMargins(12, 10, 12, 10);
    const std::tuple<QRadioButton*, QLineEdit*, QToolButton*, QLabel*> linhas[] = {
        {rbRegiao, edtRegiao, sbRegiao, lblRegiao},
        {rbSetor, edtSetor, sbSetor, lblSetor},
        {rbAgente, edtAgente, sbAgente, lblAgente},
        {rbTodos, nullptr, nullptr, nullptr},
        {rbCliente, edtCliente, sbCliente, lblCliente}};
    int linha = 0;
    for (const auto& [r, e, b, l] : linhas) {
        grade->addWidget(r, linha, 0);
        if (e)
            grade->addLayout(criaLinha({e, b, l}), linha, 1);
        ++linha;
        ConnectHandler(r, &QRadioButton::clicked, this, [this] { AtivaCampos(); });
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(grade);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(460, 230));
    ConnectHandler(B_OK, &QToolButton::clicked, this,
                   [] { AvisaTelaNaoDisponivel(QStringLiteral("A inclusão dos clientes escolhidos no agente")); });
}

void TF_Entidade2_Representante_Adiciona_Cliente::FormShow() { AtivaCampos(); }

void TF_Entidade2_Representante_Adiciona_Cliente::AtivaCampos()
{
    const std::tuple<QRadioButton*, QLineEdit*, QToolButton*, QLabel*> opcoes[] = {
        {rbRegiao, edtRegiao, sbRegiao, lblRegiao},
        {rbSetor, edtSetor, sbSetor, lblSetor},
        {rbAgente, edtAgente, sbAgente, lblAgente},
        {rbCliente, edtCliente, sbCliente, lblCliente}};
    for (const auto& [r, e, b, l] : opcoes) {
        e->setText(QStringLiteral("0"));
        l->setText(QStringLiteral("-"));
        const bool escolhida = r->isChecked();
        LiberaControle(e, escolhida);
        b->setEnabled(escolhida);
    }
}

}  // namespace zelva

ZELVA_SCREEN(TF_Entidade2_Representante_Adiciona_Cliente,
             {.caption = "Adiciona Cliente", .openedBy = "o botão \"&Clientes\" do agente"},
             [] { return std::make_unique<zelva::TF_Entidade2_Representante_Adiciona_Cliente>(); })
