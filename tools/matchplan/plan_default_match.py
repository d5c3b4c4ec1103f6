#!/usr/bin/env python3
"""Writes content/Scripts/DefaultMatch.json, the input script of the default match, by playing the match.

The script is a list of key presses and mouse spans by frame. Where the next input depends on what the world does
(where a guard stops to shoot, when the player reaches a door), the planner plays the script written so far with the
trelk program, reads the trace and places the next input from it: aim at the guard where it stands, let go of W when
the player arrives. Since a run is deterministic, the finished script plays the same match every time.

Run it from the repository root after building the program (cmake --build build --target trelk), then play the
result with ./play.sh:

    tools/matchplan/plan_default_match.py [--trelk build/apps/trelk] [--out content/Scripts/DefaultMatch.json]

Re-run it after changing the Arena level, the weapon's tuning or the meshes' sockets: the aim and the walks are
worked out again for the new content.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVEL = "/Game/Levels/Arena"

# The player controller turns MouseX 1 into 2.5 degrees of yaw and MouseY 1 into 2.5 degrees of pitch (with the
# default mappings' LookUp scale of -1 and the controller's pitch scale of -2.5).
DEGREES_PER_MOUSE_UNIT = 2.5


def read_json(relative):
    with open(os.path.join(ROOT, relative)) as f:
        return json.load(f)


def socket(mesh, name):
    for s in read_json("content/Meshes/%s.json" % mesh)["Sockets"]:
        if s["SocketName"] == name:
            return s["RelativeLocation"]
    raise SystemExit("%s has no socket %s" % (mesh, name))


# Where a shot leaves, in the first-person camera's frame: the weapon sits at the arms' "WeaponPoint" and shoots from
# the rifle's "MF". The camera is 84 above the capsule's centre.
WEAPON_POINT = socket("SK_FirstPersonArms", "WeaponPoint")
MUZZLE = [WEAPON_POINT[i] + socket("SK_Rifle", "MF")[i] for i in range(3)]
EYE_HEIGHT = 84.0


def axes(yaw, pitch):
    y, p = math.radians(yaw), math.radians(pitch)
    forward = (math.cos(p) * math.cos(y), math.cos(p) * math.sin(y), math.sin(p))
    right = (-math.sin(y), math.cos(y), 0.0)
    up = (-math.sin(p) * math.cos(y), -math.sin(p) * math.sin(y), math.cos(p))
    return forward, right, up


def aim_angles(player, target):
    """The view (yaw, pitch) whose aimed shot, leaving the muzzle, passes through target."""
    dx, dy = target[0] - player[0], target[1] - player[1]
    yaw = math.degrees(math.atan2(dy, dx))
    pitch = math.degrees(math.atan2(target[2] - player[2] - EYE_HEIGHT, math.hypot(dx, dy)))
    eye = (player[0], player[1], player[2] + EYE_HEIGHT)
    distance = math.dist(player, target)
    for _ in range(50):
        forward, right, up = axes(yaw, pitch)
        muzzle = [eye[i] + forward[i] * MUZZLE[0] + right[i] * MUZZLE[1] + up[i] * MUZZLE[2] for i in range(3)]
        offset = [target[i] - muzzle[i] for i in range(3)]
        along = sum(offset[i] * forward[i] for i in range(3))
        miss = [offset[i] - along * forward[i] for i in range(3)]
        yaw += math.degrees(sum(miss[i] * right[i] for i in range(3)) / distance)
        pitch += math.degrees(sum(miss[i] * up[i] for i in range(3)) / distance)
    return yaw % 360.0, pitch


class Planner:
    """Builds the script event by event; `frame` is the script frame the next input goes to."""

    def __init__(self, trelk, workdir):
        self.trelk = trelk
        self.workdir = workdir
        self.events = []
        self.frame = 0
        self.yaw = 0.0
        self.pitch = 0.0

    # --- writing

    def add(self, frame, event):
        self.events.append((frame, len(self.events), dict({"frame": frame}, **event)))

    def press(self, key):
        self.add(self.frame, {"press": key})

    def release(self, key):
        self.add(self.frame, {"release": key})

    def tap(self, key, frames=6):
        self.add(self.frame, {"press": key})
        self.add(self.frame + frames, {"release": key})

    def wait(self, frames):
        self.frame += frames

    def turn_to(self, yaw, pitch=None, frames=20):
        """Turns the view to yaw (and pitch) over frames, by the shorter way round."""
        turn = ((yaw - self.yaw + 180.0) % 360.0) - 180.0
        if abs(turn) > 1e-6:
            self.add(self.frame, {"axis": "MouseX", "value": round(turn / (DEGREES_PER_MOUSE_UNIT * frames), 6),
                                  "frames": frames})
        self.yaw = (self.yaw + turn) % 360.0
        if pitch is not None and abs(pitch - self.pitch) > 1e-6:
            self.add(self.frame, {"axis": "MouseY",
                                  "value": round((pitch - self.pitch) / (DEGREES_PER_MOUSE_UNIT * frames), 6),
                                  "frames": frames})
            self.pitch = pitch
        self.frame += frames

    def text(self):
        events = [e for _, _, e in sorted(self.events, key=lambda t: (t[0], t[1]))]
        return '{\n  "version": 1,\n  "events": [\n' + ",\n".join("    " + json.dumps(e) for e in events) + "\n  ]\n}\n"

    # --- playing what is written so far

    def play(self, extra_frames):
        """The trace's frame lines of the script so far, played extra_frames past the current frame."""
        script = os.path.join(self.workdir, "script.json")
        trace = os.path.join(self.workdir, "trace.jsonl")
        with open(script, "w") as f:
            f.write(self.text())
        run = subprocess.run([self.trelk, "play", LEVEL, "--content", os.path.join(ROOT, "content"), "--input", script,
                              "--frames", str(self.frame + extra_frames), "--trace", trace, "--quiet"],
                             capture_output=True, text=True)
        if run.returncode != 0:
            raise SystemExit(run.stderr)
        with open(trace) as f:
            return [json.loads(line) for line in f.read().splitlines()[1:]]

    @staticmethod
    def actor(frame_line, name):
        for a in frame_line["actors"]:
            if a["name"] == name or (name == "player" and a["class"].startswith("BP_MainCharacter")):
                return a
        raise SystemExit("no actor %s in frame %d" % (name, frame_line["frame"]))

    # Script frame f is fed before world frame f + 1, so the trace line of frame f is the state the input of script
    # frame f meets.
    def state(self, frames, frame):
        return frames[max(frame, 1) - 1]

    def first_frame(self, condition, limit=900):
        frames = self.play(limit)
        for frame in range(self.frame + 1, min(len(frames), self.frame + limit)):
            if condition(self.state(frames, frame)):
                return frame
        raise SystemExit("the awaited moment never came after frame %d" % self.frame)

    # --- moves

    def face(self, point, frames=20, pitch=0.0):
        player = self.actor(self.state(self.play(1), self.frame), "player")["location"]
        self.turn_to(math.degrees(math.atan2(point[1] - player[1], point[0] - player[0])), pitch, frames)

    def reach(self, point, tolerance, limit=900):
        """With the keys held now, moves the current frame to the first one in which the player is within tolerance
        of point (horizontally)."""
        frames = self.play(limit)
        best = None
        for frame in range(self.frame + 1, min(len(frames), self.frame + limit)):
            distance = math.dist(self.actor(self.state(frames, frame), "player")["location"][:2], point)
            if best is None or distance < best[1]:
                best = (frame, distance)
            if distance <= tolerance:
                break
        if best[1] > tolerance + 40.0:
            raise SystemExit("the player does not get near %s after frame %d" % (point, self.frame))
        self.frame = best[0]

    def walk_to(self, point, tolerance=40, key="W"):
        self.press(key)
        self.reach(point, tolerance)
        self.release(key)

    def aim(self, name, frames, at_frame=None, level=False):
        """Turns over frames to aim at where the actor stands at at_frame (when the turn ends by default); level keeps
        the view level (a shot from the hip then flies high)."""
        at_frame = at_frame if at_frame is not None else self.frame + frames
        played = self.play(max(frames, at_frame - self.frame) + 5)
        player = self.actor(self.state(played, self.frame), "player")["location"]
        target = self.actor(self.state(played, at_frame), name)["location"]
        yaw, pitch = aim_angles(player, target)
        self.turn_to(yaw, 0.0 if level else pitch, frames)


def settled(name):
    """The guard stands and shoots: it has come within its shooting range of the player."""
    def condition(frame_line):
        guard = Planner.actor(frame_line, name)
        return guard["properties"]["bIsFiring"] and abs(guard["velocity"][0]) + abs(guard["velocity"][1]) < 1.0
    return condition


def fight(p, guard, from_the_hip=False):
    """Aims at the guard once it stands and shoots, and fires aimed until it is down (six hits of 0.2)."""
    stop = p.first_frame(settled(guard))
    p.frame = max(p.frame, stop - 24)
    if from_the_hip:
        # The view stays level: a shot from the hip rises 0.15 per unit and flies over the guard's head.
        p.aim(guard, max(12, stop - p.frame), at_frame=stop, level=True)
        p.wait(2)
        p.press("LeftMouseButton")
        p.wait(30)
        p.release("LeftMouseButton")
        p.wait(6)
        p.press("RightMouseButton")
        p.aim(guard, 10)
    else:
        p.press("RightMouseButton")
        p.aim(guard, max(12, stop - p.frame), at_frame=stop)
    p.press("LeftMouseButton")
    p.wait(44)
    p.release("LeftMouseButton")
    p.wait(4)
    p.release("RightMouseButton")


def plan(p):
    # The spawn room: the greeting shows; the player looks left, right, up, then walks to the door, jumps on the way
    # and sprints out into the hall.
    p.wait(120)
    p.turn_to(300, None, 40)
    p.wait(10)
    p.turn_to(60, None, 60)
    p.wait(10)
    p.turn_to(0, 12, 40)
    p.wait(10)
    p.turn_to(0, 0, 20)
    p.press("W")
    p.wait(20)
    p.tap("SpaceBar", 8)
    p.reach((-1560, 0), 20)
    p.press("LeftShift")
    p.reach((-1320, 0), 20)
    p.release("LeftShift")
    p.reach((-1060, 0), 20)
    p.release("W")

    # Fight 1: the hall guard sees the player come in, walks up to its shooting range and fires.
    fight(p, "HallGuard")
    p.wait(20)
    p.tap("R")
    p.wait(100)

    # A look at the fallen guard, then across the hall to the north door.
    p.face((-560, 120), 20, -20)
    p.walk_to((-560, 120), 60)
    p.wait(40)
    p.face((0, 300))
    p.walk_to((0, 300))
    p.face((450, 640), 15)
    p.walk_to((450, 640))

    # Fight 2: the north guard comes to its door; the shots from the hip go high, the aimed ones kill.
    fight(p, "NorthGuard", from_the_hip=True)
    p.wait(10)
    p.tap("R")
    p.wait(10)

    # Into the north room for its health pack, and a look round.
    p.face((760, 900), 15)
    p.walk_to((760, 900))
    p.face((800, 1250), 15)
    p.walk_to((800, 1250), 20)
    p.wait(30)
    for _ in range(3):
        p.turn_to(p.yaw + 120, 0, 50)
    p.wait(30)

    # Back through the hall to the south door, where the south guard sees the player and comes out.
    p.face((760, 880))
    p.walk_to((760, 880))
    p.face((450, 560), 15)
    p.walk_to((450, 560))
    p.face((450, -560), 15)
    p.walk_to((450, -560))
    fight(p, "SouthGuard")
    p.wait(10)
    p.tap("R")
    p.wait(100)

    # A look into the south room, then a sprint to the health pack in the hall's south-west corner and a last look
    # round the empty hall.
    p.face((800, -640))
    p.walk_to((800, -640), 30)
    p.turn_to(330, 0, 30)
    p.wait(30)
    p.turn_to(30, 0, 40)
    p.wait(30)
    p.face((-1000, -1200), 40)
    p.press("LeftShift")
    p.walk_to((-1000, -1200), 25)
    p.release("LeftShift")
    p.wait(60)
    p.turn_to(45, 5, 60)
    p.wait(30)
    p.turn_to(90, 0, 40)
    p.wait(90)
    # The last event marks the end of the match (the key is already up).
    p.release("LeftShift")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--trelk", default=os.path.join(ROOT, "build/apps/trelk"))
    parser.add_argument("--out", default=os.path.join(ROOT, "content/Scripts/DefaultMatch.json"))
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="matchplan") as workdir:
        p = Planner(args.trelk, workdir)
        plan(p)
        with open(args.out, "w") as f:
            f.write(p.text())
    print("%s: %d events, %d frames" % (args.out, len(p.events), p.frame + 1))


if __name__ == "__main__":
    sys.exit(main())
