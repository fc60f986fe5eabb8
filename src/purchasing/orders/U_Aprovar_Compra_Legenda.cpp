/*
 * Shows six sample labels, each painted in the colour it explains: four for the states of an order
 * and two for those of an item. The texts stand in the table, while the colours are asked of the
 * compras functions when the screen is built, so a colour changed there reaches the legend with no
 * change here. The screen reads no data.
 */
#include "purchasing/orders/U_Aprovar_Compra_Legenda.h"

#include <QGroupBox>
#include <QLabel>

#include "platform/forms/FormBuilder.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/orders/CoresAprovacaoCompra.h"

namespace zelva {
namespace {

using compras::CorOrdem;
using forms::Kind;

// clang-format off
const forms::FormDeclaration kLegenda{
    .name = "F_Aprovar_Compra_Legenda",
    .caption = "Legenda",
    .controls = {
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 0, .caption = " Ordem de Compra "},
        {.name = "Label1", .kind = Kind::Label, .parent = "GroupBox1", .row = 0, .caption = "Aguardando Aprovação"},
        {.name = "Label2", .kind = Kind::Label, .parent = "GroupBox1", .row = 1, .caption = "Em Aprovação"},
        {.name = "Label3", .kind = Kind::Label, .parent = "GroupBox1", .row = 2, .caption = "Em Aprovação com Itens Não Aprovado"},
        {.name = "Label4", .kind = Kind::Label, .parent = "GroupBox1", .row = 3, .caption = "Não Aprovado"},
        {.name = "GroupBox2", .kind = Kind::GroupBox, .row = 1, .caption = " Itens da Compra "},
        {.name = "Label5", .kind = Kind::Label, .parent = "GroupBox2", .row = 0, .caption = "Aprovado"},
        {.name = "Label6", .kind = Kind::Label, .parent = "GroupBox2", .row = 1, .caption = "Não Aprovado"}},
};
// clang-format on

void pinta(QLabel* rotulo, const QColor& cor)
{
    // The label's own palette is copied, changed and set back, so the background and the other
    // roles stay as they were; the font is handled the same way and only gains the bold.
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
}

}  // namespace

TF_Aprovar_Compra_Legenda::TF_Aprovar_Compra_Legenda(QWidget* parent) : TF_Single_Form(parent)
{
    forms::FormBuilder(kLegenda).Build(
        *this, {ZELVA_MEMBER(GroupBox1), ZELVA_MEMBER(Label1), ZELVA_MEMBER(Label2), ZELVA_MEMBER(Label3),
                ZELVA_MEMBER(Label4), ZELVA_MEMBER(GroupBox2), ZELVA_MEMBER(Label5), ZELVA_MEMBER(Label6)});
    // Painting has to follow Build, which gives the label pointers their widgets. Each state must
    // match the caption its label has in the table, as nothing else ties the two together.
    pinta(Label1, compras::CorDoTexto(CorOrdem::AguardandoAprovacao));
    pinta(Label2, compras::CorDoTexto(CorOrdem::EmAprovacao));
    pinta(Label3, compras::CorDoTexto(CorOrdem::EmAprovacaoComItensNaoAprovados));
    pinta(Label4, compras::CorDoTexto(CorOrdem::NaoAprovado));
    // The argument tells that the item was not approved: false gives the colour of \"Aprovado\",
    // true that of \"Não Aprovado\".
    pinta(Label5, compras::CorDoItem(false));
    pinta(Label6, compras::CorDoItem(true));
    setDesignSize(QSize(340, 250));
}

}  // namespace zelva

ZELVA_SCREEN(TF_Aprovar_Compra_Legenda,
             {.caption = "Legenda", .openedBy = "&Legenda da aprovação de compra (TF_Aprovar_Compra_Detalhes_Novo)"},
             [] { return std::make_unique<zelva::TF_Aprovar_Compra_Legenda>(); })
