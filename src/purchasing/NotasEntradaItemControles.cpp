/*
 * Adapts the data-bound controls of a screen to the interfaces the item rules work through, so a
 * rule can read, zero, lock or colour a control without knowing its widget. Field writes pass one
 * gate, editandoItem: outside edit or insert they are dropped silently. Colour changes all go
 * through pinta.
 */
#include "purchasing/NotasEntradaItemControles.h"

#include <QApplication>
#include <QPalette>

#include "frame/ScreenControls.h"
#include "platform/core/Decimal.h"
#include "platform/database/Query.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void pinta(QWidget* w, CorCampo cor)
{
    // White and black are the starting pair, so a control that leaves Travado gets its black text
    // back.
    QColor fundo = QColor(Qt::white);
    QColor letra = QColor(Qt::black);
    switch (cor) {
    case CorCampo::Janela: break;
    case CorCampo::Menu: fundo = menuColour(); break;
    case CorCampo::BordaInativa: fundo = QApplication::palette().color(QPalette::Inactive, QPalette::Window); break;
    case CorCampo::Liberado: fundo = StringToColor(QStringLiteral("$AEFFFF")); break;
    case CorCampo::Travado:
        fundo = btnFaceColour();
        letra = StringToColor(QStringLiteral("$808080"));
        break;
    }
    setBackground(w, fundo);
    // The palette is copied and set again only when the text colour really changes.
    if (w->palette().color(QPalette::Text) != letra) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, letra);
        w->setPalette(p);
    }
}

void libera(QWidget* w, bool livre)
{
    w->setEnabled(livre);
    pinta(w, livre ? CorCampo::Janela : CorCampo::BordaInativa);
}

Decimal numeroOuZero(const TField& f) { return f.IsNull() ? Decimal::fromInteger(0) : f.AsDecimal(); }

bool editandoItem(const TQuery& q) { return q.Active() && (q.State() == dsEdit || q.State() == dsInsert); }

std::optional<double> CampoEdit::Valor() const
{
    const TField* f = m_edit->Field();
    if (!f || f->IsNull())
        return std::nullopt;
    return f->AsFloat();
}

void CampoEdit::Zera()
{
    // Needs a bound field, a dataset and an item in edit; otherwise the old number stays.
    TField* f = m_edit->Field();
    if (f && m_edit->DataSet() && editandoItem(*m_edit->DataSet()))
        f->SetAsFloat(0);
}

void CampoEdit::Habilita(bool habilitado) { m_edit->Widget()->setEnabled(habilitado); }
void CampoEdit::SomenteLeitura(bool somenteLeitura) { m_edit->SetReadOnly(somenteLeitura); }
void CampoEdit::Colore(CorCampo cor) { pinta(m_edit->Widget(), cor); }

bool CaixaCheck::Marcada() const { return m_caixa->isChecked(); }

void CaixaCheck::Marca(bool marcada)
{
    TField* f = m_caixa->Field();
    // An equal flag is not written again, so marking a box twice makes one field write.
    if (f && m_caixa->DataSet() && editandoItem(*m_caixa->DataSet()) && f->AsInteger() != (marcada ? 1 : 0))
        f->SetAsInteger(marcada ? 1 : 0);
    // The box is set even when the row is not in edit; the column then keeps its value.
    m_caixa->setChecked(marcada);
}

void CaixaCheck::Habilita(bool habilitada) { m_caixa->setEnabled(habilitada); }

void RotuloTexto::Descricao(const QString& texto)
{
    if (TField* f = m_rotulo->Field(); f && m_rotulo->DataSet() && editandoItem(*m_rotulo->DataSet()))
        f->SetAsString(texto);
}

void AvisosTela::Erro(const QString& texto) { MessageDlg(texto, mtError, {mbOK}); }

void AvisosTela::Aviso(const QString& titulo, const QString& texto)
{
    MessageBox(texto, titulo, MB_OK | MB_ICONWARNING);
}

}  // namespace zelva
