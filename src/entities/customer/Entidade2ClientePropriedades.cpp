// The rural properties of the customer's entity: every property listed,
// whatever its units or states; each edited in the rural-property dialog,
// its collection station found by the station's code.
#include <QStringList>
#include <QToolButton>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/roles/U_PropriedadeRuralDetalhe.h"
#include "frame/DatabaseRoutines.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

namespace {

// The columns the property row writes, each from its field.
const char* const kColunasPropriedade[] = {
    "CODIGO_PROPRIEDADE_RURAL", "ID_ENTIDADE", "NOME", "CIDADE", "FONE", "ENDERECO", "UF", "CEP", "COMPLEMENTO", "CELULAR",
    "INSCRICAO_ESTADUAL", "CARTORIO", "CIDADE_CARTORIO", "UF_CARTORIO", "FONE_CARTORIO", "AREA_TOTAL", "UNIDADE_AREA",
    "NOME_GRUPO", "TIPO_POSSE", "AREA_PROPRIA", "AREA_ARRENDADA", "PRODUTOS_USADOS", "COORDENADA_GEO_REFERENCIADA",
    "PRODUTIVIDADE", "UNIDADE_PRODUTIVIDADE", "AGRONOMO", "FONE_AGRONOMO", "CELULAR_AGRONOMO", "CONTATO_AGRONOMO",
    "PLANTIO_DIRETO", "NIVEL_TECNOLOGICO", "AGRICULTURA_PRECISAO", "POSSUI_AGRICULTURA_PRECISAO", "RESPONSAVEL_TECNICO",
    "FONE_RESPONSAVEL_TECNICO", "ADMINISTRADOR", "FONE_ADMINISTRADOR", "COMPRADOR", "FONE_COMPRADOR", "ID_POSTO_COLETA"};

}  // namespace

// Units, states and the station are outer joins, on purpose: a property
// saved without a unit, or with a unit or state the registers do not hold,
// is still the entity's, and this list is the only way to reach it and
// mend it; inner joins would hide it from the user who has to fix it.
void TF_Entidade2_Cliente::definePropriedades()
{
    QStringList colunas;
    QStringList atribuicoes;
    QStringList valores;
    for (const char* c : kColunasPropriedade) {
        const QString coluna = QString::fromLatin1(c);
        colunas << coluna;
        valores << u':' + coluna;
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    }
    Q_Propriedade.Owner = this;
    Q_Propriedade.SQL.Add(QStringLiteral("SELECT /*PRG#4379*/ P.ID_PROPRIEDADE_RURAL, P.") + colunas.join(QStringLiteral(", P.")) + u',');
    Q_Propriedade.SQL.Add(QStringLiteral("       UA.DESCRICAO DESC_UNIDADE_AREA, UP.DESCRICAO DESC_UNIDADE_PRODUTIVIDADE,"));
    Q_Propriedade.SQL.Add(QStringLiteral("       ES.NOME DESC_ESTADO, EC.NOME DESC_ESTADO_CARTORIO,"));
    Q_Propriedade.SQL.Add(QStringLiteral("       PC.CODIGO_POSTO_COLETA, PC.NOME NOME_POSTO"));
    Q_Propriedade.SQL.Add(QStringLiteral("  FROM ZELVA_AGR.PROPRIEDADE_RURAL P, ZELVA_VEN.ENTIDADE E, ZELVA_MAT.UNIDADE_MEDIDA UA,"));
    Q_Propriedade.SQL.Add(QStringLiteral("       ZELVA_MAT.UNIDADE_MEDIDA UP, ZELVA_MAT.ESTADO ES, ZELVA_MAT.ESTADO EC, ZELVA_AGR.POSTO_COLETA PC"));
    Q_Propriedade.SQL.Add(QStringLiteral(" WHERE E.ID_ENTIDADE = P.ID_ENTIDADE"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND UA.UNIDADE (+) = P.UNIDADE_AREA"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND UP.UNIDADE (+) = P.UNIDADE_PRODUTIVIDADE"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND ES.UF (+) = P.UF"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND EC.UF (+) = P.UF_CARTORIO"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND PC.ID_POSTO_COLETA (+) = P.ID_POSTO_COLETA"));
    Q_Propriedade.SQL.Add(QStringLiteral("   AND P.ID_ENTIDADE = :ID_ENTIDADE"));
    Q_Propriedade.SQL.Add(QStringLiteral(" ORDER BY P.NOME"));
    UPD_Propriedade.InsertSQL.Add(QStringLiteral("INSERT INTO ZELVA_AGR.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, ")
                                  + colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:ID_PROPRIEDADE_RURAL, ")
                                  + valores.join(QStringLiteral(", ")) + u')');
    UPD_Propriedade.ModifySQL.Add(QStringLiteral("UPDATE ZELVA_AGR.PROPRIEDADE_RURAL SET ") + atribuicoes.join(QStringLiteral(", "))
                                  + QStringLiteral(" WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL"));
    UPD_Propriedade.DeleteSQL.Add(
        QStringLiteral("DELETE FROM ZELVA_AGR.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :OLD_ID_PROPRIEDADE_RURAL"));
    Q_Propriedade.CachedUpdates = true;
    Q_Propriedade.UpdateObject = &UPD_Propriedade;
    Q_Propriedade.AfterInsert = [this](TQuery& q) { Q_PropriedadeAfterInsert(q); };
    Q_Propriedade.BeforePost = [this](TQuery& q) { Q_PropriedadeBeforePost(q); };
}

// A new property is known by the number of its key, owned, with no leased
// area.
void TF_Entidade2_Cliente::Q_PropriedadeAfterInsert(TQuery& q)
{
    const double id = PegaProximoSequencial(QStringLiteral("ZELVA_AGR.SQ_PROPRIEDADE_RURAL"));
    q.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsFloat(id);
    q.FieldByName(QStringLiteral("CODIGO_PROPRIEDADE_RURAL")).SetAsFloat(id);
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    for (const char* zero : {"PLANTIO_DIRETO", "POSSUI_AGRICULTURA_PRECISAO", "AREA_ARRENDADA"})
        q.FieldByName(QString::fromLatin1(zero)).SetAsInteger(0);
    q.FieldByName(QStringLiteral("TIPO_POSSE")).SetAsString(QStringLiteral("P"));
}

void TF_Entidade2_Cliente::Q_PropriedadeBeforePost(TQuery& q)
{
    const QVariant posto = PegaValorCampo(QStringLiteral("ZELVA_AGR.POSTO_COLETA"), QStringLiteral("ID_POSTO_COLETA"),
                                          QStringLiteral("CODIGO_POSTO_COLETA"), QString(),
                                          q.FieldByName(QStringLiteral("CODIGO_POSTO_COLETA")).Value());
    if (posto.isNull() || !posto.isValid())
        q.FieldByName(QStringLiteral("ID_POSTO_COLETA")).Clear();
    else
        q.FieldByName(QStringLiteral("ID_POSTO_COLETA")).SetValue(posto);
}

void TF_Entidade2_Cliente::b_add_propriedadeClick()
{
    if (!b_add_propriedade->isEnabled())
        return;
    if (!gravaAntes())
        return;
    TF_PropriedadeRuralDetalhe dialogo;
    dialogo.NovoRegistro(Q_Propriedade);
}

void TF_Entidade2_Cliente::b_mod_propriedadeClick()
{
    if (!b_mod_propriedade->isEnabled() || !Q_Propriedade.Active() || Q_Propriedade.IsEmpty())
        return;
    TF_PropriedadeRuralDetalhe dialogo;
    dialogo.AlteraRegistro(Q_Propriedade);
}

void TF_Entidade2_Cliente::b_exclui_propriedadeClick()
{
    if (!b_exclui_propriedade->isEnabled() || !Q_Propriedade.Active() || Q_Propriedade.IsEmpty())
        return;
    TF_PropriedadeRuralDetalhe dialogo;
    (void)dialogo.ExcluiRegistro(Q_Propriedade, true, mrNone);
}

}  // namespace zelva
