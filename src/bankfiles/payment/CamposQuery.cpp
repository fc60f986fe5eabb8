#include "bankfiles/payment/CamposQuery.h"

#include "platform/database/Query.h"

namespace zelva::remessa {

QString CamposQuery::Texto(const QString& campo) const { return m_query.FieldByName(campo).AsString(); }
Currency CamposQuery::Valor(const QString& campo) const { return m_query.FieldByName(campo).AsCurrency(); }
double CamposQuery::Numero(const QString& campo) const { return m_query.FieldByName(campo).AsFloat(); }
TDateTime CamposQuery::Data(const QString& campo) const { return m_query.FieldByName(campo).AsDateTime(); }
bool CamposQuery::Nulo(const QString& campo) const { return m_query.FieldByName(campo).IsNull(); }

}  // namespace zelva::remessa
