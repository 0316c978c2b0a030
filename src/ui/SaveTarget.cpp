/*
 * Turns the path the operator chose into the one to write, passing it through the guard's refusal,
 * the free name, the foreign file and the question, in that order. Nothing is written here; the
 * caller gets the guard's path, while messages show the chosen one.
 */
#include "ui/SaveTarget.h"

#include "data/TdmZeze.h"
#include "ui/Prompter.h"
#include "ui/WindowContext.h"

#include <QDir>

std::optional<QString> saveTarget(WindowContext &ctx, QWidget *parent, const QString &chosen,
                                  OutputKind kind)
{
    const QString shown = QDir::toNativeSeparators(chosen);
    const OutputCheck c = checkOutput(chosen, kind, ctx.dm.dataFolder(), ctx.programFile);
    if (!c.ok()) {
        ctx.prompter.inform(parent, shown + QStringLiteral(": ") + c.refusal);
        return std::nullopt;
    }
    if (!c.exists)
        return c.path;
    // Comes before the question, so replacing a foreign file is never offered.
    if (!c.own) {
        ctx.prompter.inform(parent, QStringLiteral("%1: 이 프로그램이 만든 %2 파일이 아니어서 바꾸지 "
                                                   "않습니다.\r다른 이름으로 저장하십시요.")
                                        .arg(shown, outputKindName(kind)));
        return std::nullopt;
    }
    if (!ctx.prompter.askDestructive(parent, QStringLiteral("파일 바꾸기"),
                                     QStringLiteral("%1 파일이 이미 있습니다.\r바꾸시겠습니까?")
                                         .arg(shown)))
        return std::nullopt;
    return c.path;
}
