#pragma once

#include "purchasing/U_NotasEntradaRegras.h"

class QWidget;

// The item rules' view of the item editor's controls: an edit over its
// field, a lock box over its flag, a label over its description, the
// messages as the screens show them, and the system's colours.
namespace zelva {

class Decimal;
class TDataControl;
class TDBCheckBox;
class TDBText;
class TField;
class TQuery;

void pinta(QWidget* w, CorCampo cor);
// A control freed (in the window's colour) or locked (in the inactive
// border's).
void libera(QWidget* w, bool livre);
// A field's number, an empty one as 0.
[[nodiscard]] Decimal numeroOuZero(const TField& f);
[[nodiscard]] bool editandoItem(const TQuery& q);

// The field's number; zeroed only while the item is being edited. Any
// bound edit serves: a text edit or an amount edit.
class CampoEdit final : public CampoRegras {
public:
    explicit CampoEdit(TDataControl* edit) : m_edit(edit) {}
    [[nodiscard]] std::optional<double> Valor() const override;
    void Zera() override;
    void Habilita(bool habilitado) override;
    void SomenteLeitura(bool somenteLeitura) override;
    void Colore(CorCampo cor) override;

private:
    TDataControl* m_edit;
};

// The flag column takes the box's state while the item is edited.
class CaixaCheck final : public CaixaRegras {
public:
    explicit CaixaCheck(TDBCheckBox* caixa) : m_caixa(caixa) {}
    [[nodiscard]] bool Marcada() const override;
    void Marca(bool marcada) override;
    void Habilita(bool habilitada) override;

private:
    TDBCheckBox* m_caixa;
};

class RotuloTexto final : public RotuloRegras {
public:
    explicit RotuloTexto(TDBText* rotulo) : m_rotulo(rotulo) {}
    void Descricao(const QString& texto) override;

private:
    TDBText* m_rotulo;
};

// Error boxes, and the natural-person check's warning box.
class AvisosTela final : public AvisosRegras {
public:
    void Erro(const QString& texto) override;
    void Aviso(const QString& titulo, const QString& texto) override;
};

}  // namespace zelva
