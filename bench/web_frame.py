#!/usr/bin/env python3
"""One frame of the built-in player in headless Chromium against one frame of
the native core, on the same page and input log (every frame hashed on both
sides, as window.zarnoPlayer.replay does). Goal: at most 1.5 times.

    bench/web_frame.py BUILD_BIN_DIR

BUILD_BIN_DIR holds zarnotool-cli, zt_bench_play and html/ with the player's files."""
import json, os, re, shutil, subprocess, sys, tempfile, time

def chromium_replay(page_url, log_text, rounds):
    """Milliseconds per replay in the page, and its frame count, over the debugging pipe."""
    to_browser_r, to_browser_w = os.pipe()
    from_browser_r, from_browser_w = os.pipe()
    profile = tempfile.mkdtemp()
    def descriptors():
        os.dup2(to_browser_r, 3)
        os.dup2(from_browser_w, 4)
    browser = subprocess.Popen(
        ['chromium', '--headless', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         '--user-data-dir=' + profile, page_url],
        pass_fds=(3, 4), preexec_fn=descriptors, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(to_browser_r)
    os.close(from_browser_w)
    out = os.fdopen(to_browser_w, 'wb', 0)
    inp = os.fdopen(from_browser_r, 'rb', 0)
    state = {'id': 0, 'buffer': b''}
    def call(method, params=None, session=None):
        state['id'] += 1
        message = {'id': state['id'], 'method': method, 'params': params or {}}
        if session:
            message['sessionId'] = session
        out.write(json.dumps(message).encode() + b'\0')
        while True:
            while b'\0' not in state['buffer']:
                state['buffer'] += inp.read(65536)
            text, state['buffer'] = state['buffer'].split(b'\0', 1)
            reply = json.loads(text)
            if reply.get('id') == state['id']:
                if 'error' in reply:
                    raise RuntimeError('%s: %s' % (method, reply['error']))
                return reply.get('result', {})
    try:
        target = [t for t in call('Target.getTargets')['targetInfos'] if t['type'] == 'page'][0]['targetId']
        session = call('Target.attachToTarget', {'targetId': target, 'flatten': True})['sessionId']
        # The cost of a frame: the difference between replays of two logs,
        # one twice as long, so that reading the page's values and starting
        # the stage, the same for both, drop out.
        script = '''(async () => {
            const short = %s, long = short + short;
            async function time(log) {
              const start = performance.now();
              let result;
              for (let i = 0; i < %d; ++i) result = await window.zarnoPlayer.replay(log);
              return [(performance.now() - start) / %d, result.frames];
            }
            // Warm up first, so the browser's optimising compiler has taken over;
            // then the median of several pairs, the machine being shared.
            for (let i = 0; i < 20; ++i) await window.zarnoPlayer.replay(long);
            const costs = [];
            let frames = 0;
            for (let pair = 0; pair < 9; ++pair) {
              const [a, framesA] = await time(short);
              const [b, framesB] = await time(long);
              costs.push((b - a) / (framesB - framesA) * 1e6);
              frames = framesB;
            }
            costs.sort((x, y) => x - y);
            return [costs[4], frames];
        })()''' % (json.dumps(log_text), rounds, rounds)
        # The page may still be loading when the session opens: wait for its script.
        for _ in range(100):
            try:
                ready = call('Runtime.evaluate', {'expression': 'typeof window.zarnoPlayer', 'returnByValue': True}, session)
                if ready.get('result', {}).get('value') == 'object':
                    break
            except RuntimeError:
                pass
            time.sleep(0.1)
        value = call('Runtime.evaluate', {'expression': script, 'awaitPromise': True, 'returnByValue': True}, session)
        if 'exceptionDetails' in value or 'value' not in value.get('result', {}):
            raise RuntimeError('the page did not replay: %s' % json.dumps(value)[:500])
        return value['result']['value']
    finally:
        call('Browser.close')
        browser.wait(10)
        shutil.rmtree(profile, ignore_errors=True)

def number(text):
    """A counter as Google Benchmark prints it: 9.242k is 9242."""
    scale = {'k': 1e3, 'M': 1e6, 'G': 1e9}.get(text[-1:], 1)
    return float(text[:-1] if scale != 1 else text) * scale

def main():
    bin_dir = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp()
    try:
        for name in ('zarno-player.js', 'zarno-core.js'):
            shutil.copy(os.path.join(bin_dir, 'html', name), work)
        # The sample's first stage with lives enough to play the whole log.
        sample = open(os.path.join(bin_dir, 'html', 'sample.htm'), 'rb').read()
        sample = sample.replace(b'NAME="jibun_left_shoki" VALUE="3"', b'NAME="jibun_left_shoki" VALUE="99999"')
        sample = sample.replace(b'NAME="time_max" VALUE="300"', b'NAME="time_max" VALUE="0"')
        open(os.path.join(work, 'source.htm'), 'wb').write(sample)
        subprocess.run([os.path.join(bin_dir, 'zarnotool-cli'), 'convert', 'source.htm', 'bench.htm', '--player'],
                       cwd=work, check=True, stderr=subprocess.DEVNULL)
        log = ''.join('6 R\n2 RJ\n4 R\n3 -\n1 R\n1 -\n8 R\n2 L\n' for _ in range(800))
        open(os.path.join(work, 'bench.log'), 'w').write(log + log)
        page_ns, frames = chromium_replay('file://' + os.path.join(work, 'bench.htm'), log, 3)
        env = dict(os.environ, ZT_REPLAY_PAGE=os.path.join(work, 'bench.htm'), ZT_REPLAY_LOG=os.path.join(work, 'bench.log'))
        native = subprocess.run([os.path.join(bin_dir, 'zt_bench_play'), '--benchmark_filter=BM_Replay',
                                 '--benchmark_repetitions=9'],
                                env=env, check=True, capture_output=True, text=True)
        # Rows "BM_Replay  TIME ns  CPU ns  ITERATIONS  FRAMES", one a repetition.
        per_frame = []
        for line in native.stdout.splitlines():
            words = re.sub(r'\x1b\[[0-9;]*m', '', line).split()
            if len(words) == 7 and words[0] == 'BM_Replay' and words[2] == 'ns':
                per_frame.append(float(words[1]) / number(words[6]))
        native_ns = sorted(per_frame)[len(per_frame) // 2]
        print('replay of %d frames: Chromium %.0f ns a frame, native %.0f ns a frame: %.2f x (goal: at most 1.5)'
              % (frames, page_ns, native_ns, page_ns / native_ns))
    finally:
        shutil.rmtree(work, ignore_errors=True)

if __name__ == '__main__':
    main()
