# Compares the play fields (the left 480 x 480 of a frame) of two runs, frame by frame: each
# frame of the first list in DIR_A against the frame at the same place in the second list in
# DIR_B. The side panel is left out: its icons blink with a phase that runs on across
# stages. With --distinct the pictures of the first list must also differ from each other
# (something moved).
#
#   same_play_fields.py [--distinct] DIR_A A1 A2 ... -- DIR_B B1 B2 ...
import struct, sys, zlib
def field(path):
    d = open(path, 'rb').read()
    i, idat, w, h, ct = 8, b'', 0, 0, 2
    while i < len(d):
        n, = struct.unpack('>I', d[i:i + 4]); t = d[i + 4:i + 8]; c = d[i + 8:i + 8 + n]
        i += 12 + n
        if t == b'IHDR': w, h, _, ct = struct.unpack('>IIBB', c[:10])
        elif t == b'IDAT': idat += c
    bpp = {2: 3, 6: 4}[ct]; raw = zlib.decompress(idat); stride = w * bpp
    prev, rows, p = bytearray(stride), [], 0
    for y in range(h):
        f = raw[p]; line = bytearray(raw[p + 1:p + 1 + stride]); p += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0; b = prev[x]; c = prev[x - bpp] if x >= bpp else 0
            if f == 1: line[x] = (line[x] + a) & 255
            elif f == 2: line[x] = (line[x] + b) & 255
            elif f == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[:480 * bpp])); prev = line
    return rows
args = sys.argv[1:]
distinct = args[:1] == ['--distinct']
if distinct: args = args[1:]
k = args.index('--')
dir_a, frames_a, dir_b, frames_b = args[0], args[1:k], args[k + 1], args[k + 2:]
if len(frames_a) != len(frames_b): sys.exit('the two lists differ in length')
fields = {}
for a, b in zip(frames_a, frames_b):
    fa = field('%s/frame_%06d.png' % (dir_a, int(a))); fb = field('%s/frame_%06d.png' % (dir_b, int(b)))
    if fa != fb: sys.exit('frame %s of the first run and frame %s of the second differ' % (a, b))
    fields[a] = fa
if distinct and len({tuple(v) for v in fields.values()}) != len(fields):
    sys.exit('nothing moved')
