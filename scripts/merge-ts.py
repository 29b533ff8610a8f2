#!/usr/bin/env python3
"""Three-way merge of a Qt Linguist .ts file by message: what either side added is kept,
what one side changed (against the base) wins over the other side's unchanged copy.
Usage as a git merge driver: merge-ts.py %O %A %B (writes the result to %A)."""
import re
import sys

MSG = re.compile(r'    <message[^>]*>\n.*?    </message>\n', re.S)
CTX = re.compile(r'<context>\n    <name>(.*?)</name>\n(.*?)</context>\n', re.S)
SRC = re.compile(r'<source>(.*?)</source>', re.S)


def parse(text):
    contexts = {}
    order = []
    for m in CTX.finditer(text):
        name, body = m.group(1), m.group(2)
        msgs = {}
        keys = []
        for mm in MSG.finditer(body):
            block = mm.group(0)
            key = SRC.search(block).group(1)
            if key not in msgs:
                keys.append(key)
            msgs[key] = block
        contexts[name] = (keys, msgs)
        order.append(name)
    head = text[:text.index('<context>')] if '<context>' in text else text
    return head, order, contexts


def main():
    base_p, ours_p, theirs_p = sys.argv[1:4]
    base = parse(open(base_p, encoding='utf-8').read())
    ours = parse(open(ours_p, encoding='utf-8').read())
    theirs = parse(open(theirs_p, encoding='utf-8').read())
    head, order, ctx = ours
    order = list(order) + [n for n in theirs[1] if n not in order]
    out = [head]
    for name in order:
        okeys, omsgs = ctx.get(name, ([], {}))
        tkeys, tmsgs = theirs[2].get(name, ([], {}))
        bkeys, bmsgs = base[2].get(name, ([], {}))
        keys = list(okeys)
        msgs = dict(omsgs)
        for k in tkeys:
            if k not in msgs:
                if k in bmsgs:
                    continue  # we removed it
                keys.append(k)
                msgs[k] = tmsgs[k]
            elif msgs[k] == bmsgs.get(k) and tmsgs[k] != bmsgs.get(k):
                msgs[k] = tmsgs[k]  # only they changed it
        for k in okeys:
            if k in bmsgs and k not in tmsgs and msgs[k] == bmsgs[k]:
                keys.remove(k)  # they removed it, we left it alone
        out.append('<context>\n    <name>%s</name>\n' % name)
        out.extend(msgs[k] for k in keys)
        out.append('</context>\n')
    out.append('</TS>\n')
    open(ours_p, 'w', encoding='utf-8').write(''.join(out))
    return 0


if __name__ == '__main__':
    sys.exit(main())
